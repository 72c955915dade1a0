#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/preferences/AppPreferences.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <cmath>

// The Spring follows a change of its side or of its auto-hide limit in the settings at once;
// the settings window stores the new value first, then calls these.

namespace {

// A Spring this close to its new corner stays where it is.
constexpr double sideCornerTolerance = 1;

bool isAt(Point current, Point target)
{
    return std::abs(current.x - target.x) <= sideCornerTolerance &&
           std::abs(current.y - target.y) <= sideCornerTolerance;
}

// The column is laid out from the new corner, not where the user arranged it.
void forgetArrangement(SpringController &spring)
{
    ++spring.motionGeneration;
    spring.membersArranged = false;
    spring.fanArrangedOrigin.reset();
}

} // namespace

void SpringReveal::springSidePreferenceDidChange()
{
    SpringController &spring = room.registry.springState();
    if (!spring.exists()) {
        fanBubbleCornerDidChange();
        return;
    }
    FanBubblePanel &anchor = *spring.panel;
    const bool left =
        room.windows.store().preferences().fanBubbleCorner == FanBubbleCorner::BottomLeft;
    const ScreenInfo screen = SpringAnchorPanels::screenOf(room.windows, anchor.frame())
                                  .value_or(room.registry.springDock().springScreen());
    const Point target = room.registry.springDock().springRevealCorner(screen, left);
    const Point current = spring.revealOnHover ? spring.revealCornerOrigin : anchor.origin();
    if (isAt(current, target))
        return;

    if (isSpringSnoozed()) {
        // Nothing shows; the Spring comes back at the new corner when the snooze ends.
        forgetArrangement(spring);
        anchor.setOrigin(target);
        spring.revealCornerOrigin = target;
        hideSpringWindows();
        room.registry.scheduleStackPersistence();
        return;
    }
    if (spring.revealOnHover) {
        moveSpringRevealCorner(target);
        return;
    }
    forgetArrangement(spring);
    room.registry.springDock().slideBubblePanel(anchor, target);
    if (!spring.isCollapsed)
        room.registry.springDock().relayoutSpring(target);
    room.registry.springDock().refreshSpringChrome();
    room.registry.scheduleStackPersistence();
}

void SpringReveal::springAutoHidePreferenceDidChange()
{
    // Starting stops the running checks, and starts none unless auto-hide applies.
    startSpringAutoHideTimer();
}
