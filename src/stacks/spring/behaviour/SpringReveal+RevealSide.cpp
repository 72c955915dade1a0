#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

// The Spring's menu flips a Spring that reveals on hover to the other bottom corner of its
// display; whatever it was doing, it ends folded and hidden behind the pills there.

void SpringReveal::actionMoveSpringRevealSide()
{
    SpringController &spring = room.registry.springState();
    if (!spring.revealOnHover || !spring.panel)
        return;
    const Rect frame = spring.panel->frame();
    const ScreenInfo screen = SpringAnchorPanels::screenOf(room.windows, frame)
                                  .value_or(room.registry.springDock().springScreen());
    // Exactly at the middle counts as the right half: it moves left.
    const bool toRight = screen.visibleFrame.midX() > frame.midX();
    const FanBubbleCorner side =
        toRight ? FanBubbleCorner::BottomRight : FanBubbleCorner::BottomLeft;
    NoteStore &store = room.windows.store();
    if (AppPreferences preferences = store.preferences(); preferences.fanBubbleCorner != side) {
        preferences.fanBubbleCorner = side;
        store.setPreferences(preferences);
    }
    moveSpringRevealCorner(room.registry.springDock().springRevealCorner(screen, !toRight));
}

void SpringReveal::moveSpringRevealCorner(Point origin)
{
    SpringController &spring = room.registry.springState();
    if (!spring.revealOnHover || !spring.panel)
        return;
    // A return to the pill and the fan-out or fold still running belong to the old corner.
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
    ++spring.motionGeneration;
    spring.forgetArrangement();
    spring.isCollapsed = true;
    spring.autoHideCheck.cancel();

    FanBubblePanel &anchor = *spring.panel;
    anchor.bubbleView().setCaret(false, false);
    room.registry.springDock().applyDockedLook();
    anchor.setOrigin(origin);
    for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
        panel.park(origin);

    // Hidden for a time, it only remembers where it will come back.
    if (isSpringSnoozed()) {
        spring.revealCornerOrigin = origin;
        hideSpringWindows();
        room.registry.scheduleStackPersistence();
        return;
    }
    rebuildSpringRevealSpots();
    spring.isRevealedByHover = false;
    spring.revealPresentation.phase = SpringRevealPresentationState::Phase::Pill;
    ++spring.revealPresentation.generation;
    spring.revealIntentGate.reset();
    anchor.bubbleView().resetHoverState();
    anchor.setAlpha(0);
    anchor.setIgnoresMouseEvents(true);
    syncSpringRevealHintPanels();
    room.registry.springDock().refreshSpringChrome();
    room.registry.scheduleStackPersistence();
}
