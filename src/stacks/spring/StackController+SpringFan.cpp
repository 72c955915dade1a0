#include "stacks/StackController.h"

#include "model/preferences/AppPreferences.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <optional>

void StackController::includeFanInSpring()
{
    if (!isSpringFormed() || springState().includesFan)
        return;
    endSpringSnooze();
    interruptSpringMotion(true);
    SpringController &spring = springState();
    spring.includesFan = true;
    windows.updateFanBubble(false);
    FanBubblePanel *fan = windows.fanBubblePanel();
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
    scheduleStackPersistence();
}

void StackController::removeFanFromSpring()
{
    if (!isSpringFormed() || !springState().includesFan)
        return;
    interruptSpringMotion(true);
    SpringController &spring = springState();
    spring.includesFan = false;
    spring.fanArrangedOrigin.reset();
    if (!spring.isCollapsed)
        relayoutSpring();
    refreshSpringChrome();
    scheduleStackPersistence();
    // The preferences and the window manager's own state decide whether it stays shown.
    windows.updateFanBubble(false);
}

void StackController::springFanDidClose(bool fanWasInSpring)
{
    if (!isSpringFormed())
        return;
    if (fanWasInSpring) {
        placeFanBubbleInSpring();
        return;
    }
    if (!springState().includesFan) {
        includeFanInSpring();
        if (!isSpringFormed() || !springState().includesFan)
            return;
    }
    if (!windows.fanBubblePanel())
        return;
    if (!flights.reduceMotion() && springState().isCollapsed)
        startCollapsedSpringFlourish();
}

void StackController::handleFanBubbleRemoveFromSpring()
{
    // A bubble the preferences keep, or one shown for another reason than a collapse, stays.
    if (windows.store().preferences().alwaysShowFanBubble || !windows.fanBubbleHeldByCollapse())
        return;
    if (!isSpringFormed() || !springState().includesFan || springState().isCollapsed)
        return;
    windows.setFanBubbleHeldByCollapse(false);
    // No longer held, the bubble's button greys out at once, on the side it stood.
    applyDockedLook();
    removeFanFromSpring();
}
