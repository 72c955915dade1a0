#pragma once

#include "model/stacks/SpringMemberRef.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"

#include <QtCore/QPointer>

class Scheduler;

// A Spring formed on the real controller around an anchor panel of its own, not yet shown,
// holding the given members. The anchor goes with it, unless dissolving the Spring took it
// first; the Spring is then no longer formed.
class FormedSpring
{
public:
    FormedSpring(StackController &controller, Scheduler &scheduler,
                 QList<SpringMemberRef> members = {})
        : m_anchor(new FanBubblePanel(std::function<void()>{}, std::function<void(Point)>{},
                                      scheduler, VirtualDesktops::system()))
    {
        SpringController &spring = controller.springState();
        spring.panel = m_anchor;
        spring.setMembers(std::move(members));
    }

    ~FormedSpring() { delete m_anchor.data(); }
    FormedSpring(const FormedSpring &) = delete;
    FormedSpring &operator=(const FormedSpring &) = delete;

    FanBubblePanel &anchor() const { return *m_anchor; }

private:
    QPointer<FanBubblePanel> m_anchor;
};
