#pragma once

#include "model/stacks/SpringMemberRef.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"

#include <QtCore/QPointer>
#include <memory>

class Scheduler;

// A Spring formed on the real controller around an anchor panel of its own, not yet shown,
// holding the given members. The anchor goes with it; the Spring is then no longer formed.
class FormedSpring
{
public:
    FormedSpring(StackController &controller, Scheduler &scheduler,
                 QList<SpringMemberRef> members = {})
        : m_anchor(std::make_unique<FanBubblePanel>(std::function<void()>{},
                                                    std::function<void(Point)>{}, scheduler,
                                                    VirtualDesktops::system()))
    {
        SpringController &spring = controller.springState();
        spring.panel = m_anchor.get();
        spring.setMembers(std::move(members));
    }

    FanBubblePanel &anchor() const { return *m_anchor; }

private:
    std::unique_ptr<FanBubblePanel> m_anchor;
};
