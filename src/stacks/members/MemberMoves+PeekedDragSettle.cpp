/*
 * Decides what becomes of a peeked-out member once its window stops moving. Scheduling replaces
 * the stack's pending settle, so a run of moves leads to one settle after the last. The settle
 * puts itself off while the stack animates or the button is held; after that the note leaves the
 * stack, stays peeked out at its new frame or returns to the pile. During a held button a release
 * signal and a poll wait side by side, and the first to notice the release runs the settle again.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/actions/PileHit.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <memory>

namespace {

// The first waiter to see the release settles the drag; the others find it done.
struct PeekedRelease
{
    QPointer<MemberMoves> controller;
    QPointer<NoteStack> stack;
    QUuid noteID;
    // Shared by every copy of this object: the signal connection and the poll each hold one, and a
    // plain bool would let each of them settle once.
    std::shared_ptr<bool> fired = std::make_shared<bool>(false);

    void operator()() const
    {
        // The exchange stands first, so the flag is set even when the controller or stack is gone,
        // and the other copies stop at once.
        if (std::exchange(*fired, true) || !controller || !stack ||
            !controller->room.registry.isLive(stack))
            return;
        // Cleared before settling, because the settle may start a new wait whose monitors a later
        // clearing would remove.
        controller->clearPeekedReleaseMonitors(*stack);
        controller->settlePeekedDrag(noteID, *stack);
    }
};

void pollPeekedRelease(const PeekedRelease &release)
{
    MemberMoves *controller = release.controller;
    NoteStack *stack = release.stack;
    if (!controller || !stack || *release.fired)
        return;
    if (!controller->room.windows.isPrimaryButtonHeld(release.noteID)) {
        release();
        return;
    }
    // Each poll books only the next one and stores its handle, so that clearPeekedReleaseMonitors
    // can cancel it.
    stack->peek.peekedReleasePoll = controller->room.windows.scheduler().schedule(
        Clock::seconds(MemberMoves::peekedReleasePollInterval), stack,
        [release] { pollPeekedRelease(release); });
}

} // namespace

bool MemberMoves::frameHitsPile(const NoteStack &stack, const Rect &frame) const
{
    // Empty until the first stored frame is found, which then starts the union: frames spanning x
    // 100 to 400 and 120 to 420 give a pile from 100 to 420. Without any stored frame it stays
    // empty and the answer is false.
    std::optional<Rect> pile;
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(member))
            continue;
        if (const auto stored = room.registry.layout().constFind(member);
            stored != room.registry.layout().cend())
            pile = pile ? pile->united(*stored) : *stored;
    }
    return pile && PileHit::frameHitsPile(*pile, frame);
}

void MemberMoves::schedulePeekedDragSettle(const QUuid &noteID, NoteStack &stack)
{
    // Moves at 0, 0.05 and 0.10 s each cancel the settle before them, leaving a single one at 0.18
    // s.
    stack.peek.peekedOutDragSettleWork.cancel();
    stack.peek.peekedOutDragSettleWork = room.windows.scheduler().schedule(
        Clock::seconds(peekedDragSettleDelay), &stack,
        [controller = QPointer(this), weakStack = QPointer(&stack), noteID] {
            // The stack object may still exist after the registry has stopped counting it as live,
            // so both are checked.
            if (controller && weakStack && controller->room.registry.isLive(weakStack))
                controller->settlePeekedDrag(noteID, *weakStack);
        });
}

void MemberMoves::settlePeekedDrag(const QUuid &noteID, NoteStack &stack)
{
    // Emptied before the branches below, as one of them may store a new handle here.
    stack.peek.peekedOutDragSettleWork = {};
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!stack.peekedOutIDs.contains(noteID) || !frame || !stack.peekedOutFrames.contains(noteID))
        return;
    // Flights are waited out first: the check repeats every 0.08 s until none is running.
    if (stack.inFlightAnimations != 0) {
        schedulePeekedDragSettle(noteID, stack);
        return;
    }
    // Nothing is decided while the button is down; the release calls this method again, which then
    // judges everything afresh.
    if (room.windows.isPrimaryButtonHeld(noteID)) {
        awaitPeekedDragRelease(noteID, stack);
        return;
    }
    if (orderingSuppressedFor(noteID, stack)) {
        // Carried to a desktop the rest of its stack is not on.
        removeNoteFromStack(noteID, stack, false, false);
        announceRemovedFromStack(noteID);
        return;
    }
    // A note being typed in, or one of a collapsed stack, stays out even when it was dropped on
    // the pile.
    if (room.windows.isNoteTextBeingEdited(noteID) || stack.isCollapsed ||
        !frameHitsPile(stack, *frame)) {
        // Let go away from the pile: it stays peeked out where it is, in front of the others.
        room.registry.stackDisplays().displacedStackDisplayHomes.remove(stack.id);
        stack.peekedOutFrames.insert(noteID, *frame);
        stack.dragPoppedIDs.insert(noteID);
        // Removing and then appending moves the id to the end of the list without listing it
        // twice.
        stack.peekedOutIDs.removeAll(noteID);
        stack.peekedOutIDs.append(noteID);
        stack.ordering.lastZOrderPassSignature.reset();
        room.registry.stackZOrder().applyStackZOrder(stack, false, true);
        room.windows.bumpStateRevision(stack.peekedOutIDs);
        return;
    }
    room.registry.memberPeeks().returnPeekedNote(noteID, stack, false);
}

void MemberMoves::awaitPeekedDragRelease(const QUuid &noteID, NoteStack &stack)
{
    // An earlier wait is ended first, so that a stack never has two sets of monitors running.
    clearPeekedReleaseMonitors(stack);
    const PeekedRelease release{this, &stack, noteID};
    // A release in one of our own windows; the poll hears of the others.
    stack.peek.peekedReleaseMonitors.append(
        connect(&room.registry.stackMonitoring().stackApplicationEvents(),
                &StackApplicationEvents::leftReleased, &stack,
                [scheduler = &room.windows.scheduler(), release] {
                    // Posted instead of run inside the signal's emission, since settling
                    // disconnects this connection and may take the note out of the stack.
                    scheduler->post(release.stack, release);
                }));
    stack.peek.peekedReleasePoll =
        room.windows.scheduler().schedule(Clock::seconds(peekedReleasePollInterval), &stack,
                                          [release] { pollPeekedRelease(release); });
}

void MemberMoves::clearPeekedReleaseMonitors(NoteStack &stack)
{
    // The list is emptied before the loop starts, and with no wait running the loop simply has
    // nothing to do.
    for (const QMetaObject::Connection &monitor :
         std::exchange(stack.peek.peekedReleaseMonitors, {}))
        disconnect(monitor);
    stack.peek.peekedReleasePoll.cancel();
    stack.peek.peekedReleasePoll = {};
}
