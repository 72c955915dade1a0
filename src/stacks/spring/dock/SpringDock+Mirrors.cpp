#include "stacks/spring/dock/SpringDock.h"

#include "model/fan/FanBubblePlacement.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

// A mirror of the anchor stands on every other display, at the same relative place of its
// visible area, so that the Spring can be reached from any screen: a click on one brings the
// Spring to that display, unfolded.

namespace {

// Later: a mirror's own click may be what takes it down.
void takeDownMirror(FanBubblePanel *mirror)
{
    if (!mirror)
        return;
    mirror->orderOut();
    mirror->deleteLater();
}

FanBubblePanel *makeMirror(SpringDock &controller, int index)
{
    const QPointer<SpringDock> self(&controller);
    FanBubblePanel *mirror = SpringAnchorPanels::make(controller.room.windows, controller,
                                                      SpringAnchorPanels::Role::mirror,
                                                      [self, index] {
                                                          if (self)
                                                              self->moveSpringToMirror(index);
                                                      },
                                                      {});
    // A mirror cannot be dragged.
    mirror->bubbleView().callbacks().clampDragOrigin = [held = QPointer(mirror)](Point) {
        return held ? held->origin() : Point{};
    };
    return mirror;
}

} // namespace

void SpringDock::syncSpringMirrorPanels()
{
    SpringController *state = room.registry.springStateIfMade();
    if (!state)
        return;
    std::optional<ScreenInfo> home;
    if (!room.registry.springReveal().isSpringSnoozed() && isSpringShown() &&
        !state->revealOnHover && state->panel)
        home = SpringAnchorPanels::screenOf(room.windows, state->panel->frame());
    if (!home) {
        for (const QPointer<FanBubblePanel> &mirror : std::as_const(state->mirrorPanels))
            takeDownMirror(mirror);
        state->mirrorPanels.clear();
        return;
    }

    const QList<ScreenInfo> others = fanMirrorScreens(room.windows.connectedScreens(), *home);
    // Only appended and taken from the end, so mirror i stands for the i-th other display.
    while (state->mirrorPanels.size() < others.size())
        state->mirrorPanels.append(makeMirror(*this, int(state->mirrorPanels.size())));
    while (state->mirrorPanels.size() > others.size())
        takeDownMirror(state->mirrorPanels.takeLast());

    const FanBubbleColor colour = room.windows.fanBubbleWindows().fanBubbleColor();
    const bool dark = room.windows.store().preferences().isDarkMode;
    // Shown in both states: a mirror never unfolds a column of its own.
    const int count = int(springColumnPanels().size());
    const Point anchor = state->panel->origin();
    for (qsizetype i = 0; i < others.size(); ++i) {
        FanBubblePanel *mirror = state->mirrorPanels.at(i);
        if (!mirror)
            continue;
        FanBubbleView &view = mirror->bubbleView();
        view.applyTheme(colour.color, dark, colour.isCustom);
        view.setSpringCount(count);
        view.setCaret(false, false);
        mirror->setOrigin(fanMirrorOrigin(anchor, home->visibleFrame, others.at(i).visibleFrame));
        mirror->orderFront();
    }
}

void SpringDock::moveSpringToMirror(int index)
{
    SpringController *state = room.registry.springStateIfMade();
    if (!state || !state->panel || index < 0 || index >= state->mirrorPanels.size())
        return;
    const FanBubblePanel *mirror = state->mirrorPanels.at(index);
    if (!mirror)
        return;
    const Point target = mirror->origin();
    if (!state->isCollapsed) {
        collapseSpring();
        if (!state->panel)
            return;
    }
    ++state->motionGeneration;
    const Point from = state->panel->origin();
    const auto shifted = [&](Point origin) {
        return Point{origin.x + target.x - from.x, origin.y + target.y - from.y};
    };
    // An arranged column keeps its shape on the other display.
    if (state->membersArranged) {
        for (const SpringDockedPanel &docked : dockedMemberPanels())
            setSpringMemberOrigin(docked.member, shifted(docked.origin));
        if (state->fanArrangedOrigin)
            state->fanArrangedOrigin = shifted(*state->fanArrangedOrigin);
    }
    state->panel->setOrigin(target);
    // Put there by the user, the Spring no longer waits to go back to a display that went away.
    room.registry.stackBubbles().setDisplacedBubbleHome(state->panel.data(), std::nullopt);
    state->arrangedHomesTemporarilyTranslated = false;
    for (const SpringColumnPanel &panel : springColumnPanels())
        panel.setOrigin(target);
    syncSpringMirrorPanels();
    expandSpring();
}
