#pragma once

#include "StackFanBubbleFixture.h"
#include "model/stacks/SpringDockLayout.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QPointer>

// A Spring around a shown anchor of its own on the real controller, with the window manager's
// fan bubble, note and stack bubbles made to stand apart as members, and Reduce Motion on
// unless a test turns it off.
class SpringColumnFixture : public StackFanBubbleFixture
{
protected:
    static constexpr double step = 64.2;

    // Slot `index` of a column standing one step above (16, 16).
    static Point slot(int index) { return {16, 16 + step + index * step}; }

    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble();
        setFlightsReduceMotion([this] { return reduceMotion; });
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        delete anchor.data();
        StackFanBubbleFixture::TearDown();
    }

    SpringController &formSpring(Point at = {16, 16})
    {
        anchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        anchor->setOrigin(at);
        anchor->setAlpha(1);
        anchor->orderFront();
        SpringController &spring = controller().springState();
        spring.panel = anchor;
        return spring;
    }

    SpringDockLayout springLayout()
    {
        return controller().stackBubbles().springDockLayout(screens.screens.constFirst(), {}, true);
    }

    std::optional<Point> remembered(const SpringMemberRef &member)
    {
        return member.isStack() ? member.stackObject()->bubbleOrigin
                                : controller().bubbles.rememberedOrigin(member.id());
    }

    QList<Point> slotOrigins()
    {
        QList<Point> origins;
        for (const SpringColumnSlot &columnSlot :
             controller().springDock().springColumnSlots(springLayout()))
            origins.append(columnSlot.origin);
        return origins;
    }

    bool reduceMotion = true;
    QPointer<FanBubblePanel> anchor;
};
