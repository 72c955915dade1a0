#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <utility>

// The Spring ends: its pending work stops, its anchor and mirrors go, its arrangement is
// forgotten and every former member is given back to the desktop expanded.

namespace {

// The windows were the Spring's alone; no one else deletes them.
void takeDown(FanBubblePanel *panel)
{
    if (!panel)
        return;
    panel->orderOut();
    panel->deleteLater();
}

} // namespace

void SpringDock::dissolveSpring(bool restoreFanBubble)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    ++spring->motionGeneration;
    // The launch restore speaks for itself.
    if (room.persistence.hasFinishedInitialRestore)
        room.registry.announceForAccessibility(tr("Spring dissolved"), std::nullopt);
    room.registry.springReveal().disableSpringRevealOnHover();
    spring->autoHideCheck.cancel();
    room.registry.springReveal().stopSpringDragTimers();
    cancelCleanUpFold();
    room.registry.springReveal().cancelSpringDragSettle();
    spring->arrivalPulseWork.cancel();
    ++spring->arrivalPulseGeneration;
    spring->arrivalPulseRefs.clear();
    cancelArrivalFlourish();
    ++spring->autoFormationGeneration;
    spring->autoFormationWork.cancel();
    spring->autoFormationNotBefore = 0;
    for (const QPointer<FanBubblePanel> &mirror : std::exchange(spring->mirrorPanels, {}))
        takeDown(mirror);
    spring->snoozedUntil.reset();
    room.registry.springReveal().armSpringSnoozeTimer();

    const QPointer<FanBubblePanel> anchor = std::exchange(spring->panel, nullptr);
    room.bubbles.displacedBubbleHomes.remove(anchor.data());
    spring->isCollapsed = false;
    spring->membersArranged = false;
    spring->reorderSnapshot.reset();
    // A placement drag ends where it is: its bubbles are not put back before they expand.
    spring->bubblePlacementDrag.reset();
    spring->fanArrangedOrigin.reset();
    spring->arrangedHomesTemporarilyTranslated = false;
    ++spring->flourishGeneration;
    spring->flourishActive = false;
    spring->shakeActive = false;
    spring->revealHintTourEmphasis = false;
    const bool includedFan = std::exchange(spring->includesFan, false);
    takeDown(anchor);

    if (restoreFanBubble && includedFan) {
        // Where the fan bubble stands now, else its corner: one change, so that no save
        // between two could store half a place.
        FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
        const std::optional<Point> place =
            spring->dissolveKeepsFanInPlace && fan ? std::optional(fan->origin()) : std::nullopt;
        NoteStore &store = room.windows.store();
        AppPreferences preferences = store.preferences();
        if (preferences.setFanBubbleOrigin(place))
            store.setPreferences(preferences);
        room.windows.fanBubbleWindows().updateFanBubble(false);
    }

    const QList<SpringMemberRef> former = spring->members();
    spring->setMembers({});
    for (const SpringMemberRef &member : former) {
        if (StackBubblePanel *panel = springMemberBubblePanel(member))
            panel->bubbleView().configureRemoveX(false, true);
        if (!member.isStack()) {
            room.registry.stackBubbles().expandNoteBubble(member.id());
            continue;
        }
        // The stack that shows the bubble may be a newer object of the member's id.
        NoteStack *stack = springMemberStack(member);
        if (!stack)
            stack = member.stackObject();
        if (stack)
            room.registry.stackBubbles().expandStack(*stack, true, true);
    }
    room.registry.scheduleStackPersistence();
}
