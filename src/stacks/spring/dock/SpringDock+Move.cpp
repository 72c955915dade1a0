#include "stacks/spring/dock/SpringDock.h"

#include "model/fan/FanRevealSpots.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleGeometry.h"
#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>

// The Spring follows the bubbles to the display where a note collapses, keeping the side of
// the screen it stood on.

// The Spring waits where the fan bubble would: the same corner rule serves both.
Point SpringDock::springRevealCorner(const ScreenInfo &screen, bool leftSide) const
{
    return fanCornerOrigin(screen, leftSide);
}

void SpringDock::moveSpringToScreen(const ScreenInfo &screen, bool keepTimedHide)
{
    if (!keepTimedHide)
        room.registry.springReveal().endSpringSnooze();
    SpringController &spring = room.registry.springState();
    if (room.registry.springReveal().isSpringSnoozed() || !spring.panel)
        return;

    const Rect anchorFrame = spring.panel->frame();
    const Point centre{anchorFrame.midX(), anchorFrame.midY()};
    const Point corner{spring.revealCornerOrigin.x + BubbleGeometry::centerOffset,
                       spring.revealCornerOrigin.y + BubbleGeometry::centerOffset};
    const bool preferredLeft =
        room.windows.store().preferences().fanBubbleCorner == FanBubbleCorner::BottomLeft;
    bool leftSide = preferredLeft;
    if (screen.frame.contains(centre)) {
        // It stands there already, unless it reveals on hover from a corner elsewhere.
        if (!spring.revealOnHover || screen.frame.contains(corner))
            return;
    } else if (!spring.revealOnHover) {
        for (const ScreenInfo &standing : room.windows.connectedScreens()) {
            if (standing.frame.contains(centre)) {
                leftSide = centre.x < standing.visibleFrame.midX();
                break;
            }
        }
    }
    // Asked only once the Spring is to move: the question prunes the members, and a collapse
    // that stays on this display may yet give a listed member its bubble back.
    if (!isSpringShown() || !spring.panel)
        return;
    const Point origin = springRevealCorner(screen, leftSide);

    // A hide after hover and a flourish belong to the old place.
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
    cancelArrivalFlourish();
    if (spring.flourishActive) {
        ++spring.flourishGeneration;
        spring.flourishActive = false;
    }
    interruptSpringMotion(true);
    spring.forgetArrangement();

    spring.revealCornerOrigin = origin;
    spring.panel->setOrigin(origin);
    // Brought here on purpose, the Spring no longer waits to go back to a display that went
    // away.
    room.registry.stackBubbles().setDisplacedBubbleHome(spring.panel.data(), std::nullopt);
    if (spring.isCollapsed) {
        for (const SpringColumnPanel &panel : springColumnPanels())
            panel.park(origin);
    } else {
        relayoutSpring(origin);
    }
    refreshSpringChrome();
    qCInfo(lcWindows).noquote() << QStringLiteral("Spring moved to display %1 (%2 side)")
                                       .arg(screen.name, leftSide ? u"left" : u"right");
}
