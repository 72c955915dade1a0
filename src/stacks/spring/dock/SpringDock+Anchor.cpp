#include "stacks/spring/dock/SpringDock.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/fan/FanBubblePlacement.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "model/values/TimingCurves.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

// The Spring's anchor: the round bubble at the foot of the column whose panel is the Spring's
// existence. Forming makes it, folded, at a screen's bottom corner or where it is asked to
// stand; its clicks, drags and menu lead to the rest of the Spring.

namespace {

constexpr double anchorFadeSeconds = 0.18;

void leaveUnformed(SpringController &spring)
{
    spring.setMembers({});
    spring.includesFan = false;
}

} // namespace

void SpringDock::formSpring(bool animated, bool visible, Point origin)
{
    SpringController &state = room.registry.springState();
    // One anchor at a time: a second would stand on the desktop with no Spring behind it.
    if (state.exists())
        return;
    const AppPreferences preferences = room.windows.store().preferences();
    if (!preferences.springEnabled) {
        leaveUnformed(state);
        return;
    }
    state.setMembers(liveSpringMembers());
    if (state.members().isEmpty()) {
        leaveUnformed(state);
        return;
    }
    // A Spring ends the fan bubble's own edge reveal.
    if (room.spring.fanRevealOnHover) {
        room.registry.springReveal().resetFanReveal();
        if (FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel()) {
            fan->setAlpha(1);
            fan->setIgnoresMouseEvents(false);
        }
    }

    const QPointer<SpringDock> self(this);
    FanBubblePanel *anchor = SpringAnchorPanels::make(
        room.windows, *this, SpringAnchorPanels::Role::anchor,
        [self] {
            if (self)
                self->toggleSpringCollapsed();
        },
        [self](Point) {
            if (self)
                self->room.registry.springReveal().endSpringDrag();
        });
    FanBubbleView &view = anchor->bubbleView();
    FanBubbleView::Callbacks &callbacks = view.callbacks();
    callbacks.onContextMenu = [self](FanBubbleView &view) {
        if (self)
            self->room.registry.springMenus().showSpringMenu(view);
    };
    callbacks.onOpenSettings = [self] {
        if (self)
            self->room.windows.fanBubbleWindows().openFanPreferences();
    };
    callbacks.onDragLive = [self](Point, Point previous) {
        if (self)
            self->room.registry.springReveal().dragSpring(previous);
    };
    callbacks.clampDragOrigin = [self](Point proposed) {
        return self ? self->room.registry.springReveal().clampSpringAnchor(proposed) : proposed;
    };

    const ScreenLayout layout = room.registry.stackBubbles().bubbleScreenLayout();
    const bool onScreen = screenContainingBubble(layout, origin).has_value();
    anchor->setOrigin(validBubbleOrigin(layout, origin, preferences.fanBubbleCorner));
    room.windows.fanBubbleWindows().trackFanBubbleDisplayHome(*anchor);
    state.panel = anchor;
    // The file now keeps this Spring; a record launch kept for want of one is done with.
    room.persistence.keptSpring.reset();
    applySpringColor();
    // Standing elsewhere for now, it goes back once a display shows its place again.
    if (!onScreen)
        room.registry.stackBubbles().setDisplacedBubbleHome(anchor, origin);
    room.windows.fanBubbleWindows().layoutFanBubble();

    // Born folded: the caller folds the members into the anchor.
    state.isCollapsed = true;
    state.resetArrangement();

    const bool fade = animated && visible && room.persistence.hasFinishedInitialRestore &&
                      !room.flights.reduceMotion() && !state.tourPreparationActive &&
                      !preferences.springShowOnMouseover;
    if (visible)
        anchor->orderFront();
    else
        anchor->orderOut();
    // After ordering: faded out, it waits unseen even where nothing blends it.
    anchor->setAlpha(fade ? 0 : 1);
    if (fade) {
        // Ends with the anchor.
        auto *tween = new ScheduledTween(
            room.windows.scheduler(), [anchor](double alpha) { anchor->setAlpha(alpha); }, anchor);
        tween->start(0, 1, anchorFadeSeconds, easeOutCurve(), [tween] { tween->deleteLater(); });
    }
    if (room.persistence.hasFinishedInitialRestore)
        room.registry.announceForAccessibility(
            QCoreApplication::translate("Stacks", "Spring formed"), std::nullopt);
}

ScreenInfo SpringDock::springFormationScreen(const QList<SpringMemberRef> &members,
                                             bool includesFan) const
{
    if (const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
        includesFan && fan) {
        if (std::optional<ScreenInfo> screen =
                SpringAnchorPanels::screenOf(room.windows, fan->frame()))
            return *screen;
    }
    for (const SpringMemberRef &member : members) {
        const StackBubblePanel *panel = springMemberBubblePanel(member);
        if (!panel)
            continue;
        const Rect frame(panel->origin(), {StackBubbleLook::viewSide, StackBubbleLook::viewSide});
        if (std::optional<ScreenInfo> screen = SpringAnchorPanels::screenOf(room.windows, frame))
            return *screen;
    }
    return springScreen();
}

Point SpringDock::springFormationOrigin(const ScreenInfo &screen) const
{
    return fanBubbleDefaultOrigin(screen.frame, room.windows.store().preferences().fanBubbleCorner);
}

// The fan bubble came back (the Fan closed): into a folded Spring it goes hidden behind the
// anchor instead of showing at its own corner.
void SpringDock::placeFanBubbleInSpring()
{
    SpringController *state = room.registry.springStateIfMade();
    FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!state || !state->exists() || !state->includesFan || !fan)
        return;
    if (room.registry.springReveal().isSpringSnoozed()) {
        room.registry.springReveal().hideSpringWindows();
        return;
    }
    if (state->isCollapsed || (state->revealOnHover && !state->isRevealedByHover)) {
        fan->setAlpha(1);
        fan->setOrigin(state->panel->origin());
        fan->orderOut();
        refreshSpringChrome();
        return;
    }
    relayoutSpring();
}
