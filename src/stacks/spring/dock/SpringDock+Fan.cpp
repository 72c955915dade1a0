#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <optional>

void SpringDock::includeFanInSpring()
{
    if (!room.registry.stackBubbles().isSpringFormed() || room.registry.springState().includesFan)
        return;
    room.registry.springReveal().endSpringSnooze();
    interruptSpringMotion(true);
    SpringController &spring = room.registry.springState();
    spring.includesFan = true;
    room.windows.fanBubbleWindows().updateFanBubble(false);
    FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    // The update may have taken the Spring down (it reaches back into the stacks).
    if (!fan || !spring.panel) {
        spring.includesFan = false;
        return;
    }
    if (spring.isCollapsed) {
        // Folded, the fan bubble waits behind the anchor and the badge counts it.
        fan->setOrigin(spring.panel->origin());
        fan->orderOut();
        refreshSpringChrome();
    } else {
        fan->setAlpha(1);
        fan->orderFront();
        relayoutSpring();
    }
    room.registry.scheduleStackPersistence();
}

void SpringDock::removeFanFromSpring()
{
    if (!room.registry.stackBubbles().isSpringFormed() || !room.registry.springState().includesFan)
        return;
    interruptSpringMotion(true);
    SpringController &spring = room.registry.springState();
    spring.includesFan = false;
    spring.fanArrangedOrigin.reset();
    if (!spring.isCollapsed)
        relayoutSpring();
    refreshSpringChrome();
    room.registry.scheduleStackPersistence();
    // The preferences and the window manager's own state decide whether it stays shown.
    room.windows.fanBubbleWindows().updateFanBubble(false);
}

void SpringDock::springFanDidClose(bool fanWasInSpring)
{
    if (!room.registry.stackBubbles().isSpringFormed())
        return;
    if (fanWasInSpring) {
        placeFanBubbleInSpring();
        return;
    }
    if (!room.registry.springState().includesFan) {
        includeFanInSpring();
        if (!room.registry.stackBubbles().isSpringFormed() ||
            !room.registry.springState().includesFan)
            return;
    }
    if (!room.windows.fanBubbleWindows().fanBubblePanel())
        return;
    if (!room.flights.reduceMotion() && room.registry.springState().isCollapsed)
        startCollapsedSpringFlourish();
}

void SpringDock::handleFanBubbleRemoveFromSpring()
{
    // A bubble the preferences keep, or one shown for another reason than a collapse, stays.
    if (room.windows.store().preferences().alwaysShowFanBubble ||
        !room.windows.fanBubbleWindows().fanBubbleHeldByCollapse())
        return;
    if (!room.registry.stackBubbles().isSpringFormed() ||
        !room.registry.springState().includesFan || room.registry.springState().isCollapsed)
        return;
    room.windows.fanBubbleWindows().setFanBubbleHeldByCollapse(false);
    // No longer held, the bubble's button greys out at once, on the side it stood.
    applyDockedLook();
    removeFanFromSpring();
}
