/*
 * Keeps a carried pile's windows in order: members are held back from coming to the front, running
 * flights are stopped, the pile is raised and its z-order is applied again a little later. The
 * holds are remembered by generation in the stack's drag state, from the start of a drag until its
 * settle or reset gives them back. Delayed work reaches the drag and the stack through weak
 * pointers and checks them when it runs, since either may be gone by then.
 */
#include "stacks/drag/StackDrag.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameAnimator.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

// A member window clicked just after the drag still stays where the pile put it.
constexpr double orderFrontReleaseDelaySeconds = 0.18;
// The forced pass runs on the next turn and once more after the window system caught up.
constexpr double dragZOrderRepeatSeconds = 0.08;

} // namespace

void StackDrag::suppressMemberOrderFront(NoteStack &stack, const QList<QUuid> &noteIDs)
{
    QHash<QUuid, quint64> &held = stack.drag.dragOrderSuppressionGenerations;
    // Generations left from an earlier drag are forgotten first, so a later release names only
    // holds taken by this call. A generation of 0 counts as no hold and is not kept.
    held.clear();
    for (const QUuid &id : noteIDs) {
        if (const quint64 generation = room.windows.suppressNoteWindowOrderFront(id))
            held.insert(id, generation);
    }
}

void StackDrag::releaseMemberOrderFrontSuppression(NoteStack &stack)
{
    // Emptying the stack's record at once makes a second call do nothing. The delayed work owns
    // the list it took, so it needs only the drag to be alive and not the stack.
    QHash<QUuid, quint64> held = std::exchange(stack.drag.dragOrderSuppressionGenerations, {});
    if (held.isEmpty())
        return;
    // A hold placed again since (a newer generation) belongs to its newer owner.
    room.windows.scheduler().schedule(Clock::seconds(orderFrontReleaseDelaySeconds), this,
                                      [drag = QPointer<StackDrag>(this), held = std::move(held)] {
                                          if (!drag)
                                              return;
                                          for (auto it = held.cbegin(); it != held.cend(); ++it)
                                              drag->room.windows.releaseNoteWindowOrderFront(
                                                  it.key(), it.value());
                                      });
}

// A flight still running towards an older layout would pull the windows away from the pointer:
// each member stays where it stands now.
void StackDrag::cancelStackFrameAnimations(NoteStack &stack)
{
    FrameAnimator &animator = room.flights.animator();
    for (const QUuid &id : std::as_const(stack.orderedNoteIDs)) {
        QWidget *window = room.windows.noteWindowWidget(id);
        if (!window)
            continue;
        // The flight is stopped before the frame is read, so the frame written back is one that no
        // animation is still changing.
        animator.stop(*window);
        FlightWindowFrames::setFrame(*window, FlightWindowFrames::frameOf(*window));
    }
}

void StackDrag::raiseDraggedStack(NoteStack &stack)
{
    if (const std::optional<QUuid> anchorID = stack.dragAnchorMemberID())
        room.registry.stackZOrder().raiseMemberWithPile(stack, *anchorID, "drag", false);
}

void StackDrag::scheduleDragZOrderRefresh(NoteStack &stack, bool onlyWhileFrozen)
{
    auto refresh = [drag = QPointer<StackDrag>(this), weakStack = QPointer<NoteStack>(&stack),
                    onlyWhileFrozen] {
        // The drag may have ended between the scheduling and the run. With onlyWhileFrozen the
        // pass also lapses when the stack is no longer waiting for its settle, for instance
        // because a new drag has begun.
        if (!drag || !weakStack || !drag->room.registry.isLive(weakStack) ||
            !weakStack->drag.dragSession ||
            (onlyWhileFrozen && !weakStack->absorb.absorbFrozenForSettle))
            return;
        // Dropping the signature of the last pass is what makes this one a forced pass.
        weakStack->ordering.lastZOrderPassSignature.reset();
        drag->room.registry.stackZOrder().applyStackZOrder(*weakStack, false, true);
    };
    Scheduler &scheduler = room.windows.scheduler();
    scheduler.post(this, refresh);
    scheduler.schedule(Clock::seconds(dragZOrderRepeatSeconds), this, refresh);
}

void StackDrag::clearConfirmGlow(NoteStack &stack)
{
    NoteStackDropState &drop = stack.drop;
    // Glow work of an older generation does nothing.
    ++drop.confirmGlowGeneration;
    // The bridge panel is only ordered out, while the active panel must also leave the list of
    // glowing panels shared by the stacks.
    if (StackGlowPanel *bridge = drop.confirmBridgePanel)
        bridge->orderOut();
    drop.confirmBridgePanel = nullptr;
    if (StackGlowPanel *active = drop.activeConfirmGlowPanel) {
        active->orderOut();
        room.registry.stackDrops().activeGlowPanels.removeAll(QPointer<StackGlowPanel>(active));
    }
    drop.activeConfirmGlowPanel = nullptr;
    stack.chrome.barRevealHeldForGlow = false;
}
