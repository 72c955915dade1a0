/*
 * Moves member windows to and from their hover lift, frame by frame. flyMemberHoverFrame() records
 * a flight in the room and wakes the poll, whose ticks call stepMemberHoverFlights() to place the
 * windows. finishMemberHoverFlight() removes the record and takes back what the start counted: the
 * stack's two counters and the window's flight depth. A watchdog per flight brings it to its
 * target if the ticks have not. When a stack's last flight ends, the seal or reconcile that waited
 * for it goes ahead.
 */
#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

NoteFlightWindow *hoverFlightWindow(const StackWindowServices &windows, const QUuid &noteID)
{
    return FlightWindowFrames::noteWindow(windows.noteWindowWidget(noteID));
}

void lowerHoverFlightDepth(NoteFlightWindow *window)
{
    if (window && window->flightDepth() > 0)
        window->endProgrammaticFrameFlight();
}

} // namespace

void PileHover::flyMemberHoverFrame(const QUuid &noteID, const Rect &target, double duration)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    NoteFlightWindow *window = hoverFlightWindow(room.windows, noteID);
    // Without a stack to count on or a window to step, the frame is set at once and no flight is
    // recorded.
    if (!stack || !window) {
        room.windows.placeNoteWindow(noteID, target);
        return;
    }
    if (room.flights.reduceMotion() || duration <= 0) {
        // A running flight is finished first; otherwise its next step would pull the window off
        // the new frame. The placement still runs between a begin and an end, so the window sees
        // it as a programmatic move.
        finishMemberHoverFlight(noteID);
        window->beginProgrammaticFrameFlight();
        room.windows.placeNoteWindow(noteID, target);
        lowerHoverFlightDepth(window);
        return;
    }
    // A running flight is retargeted from where the window stands, still counted once.
    if (!room.hover.memberHoverFrameFlights.contains(noteID)) {
        ++stack->inFlightAnimations;
        ++stack->hover.memberLiftInFlight;
        window->beginProgrammaticFrameFlight();
    }
    const double now = room.registry.mediaTime();
    // The insert replaces the member's earlier record: new start frame, start time and duration,
    // but no second count.
    room.hover.memberHoverFrameFlights.insert(
        noteID, {noteID, stack->id, window->frame(), target, now, duration});
    startBarHoverPoll();
    const QPointer<PileHover> self(this);
    room.windows.scheduler().schedule(
        Clock::seconds(duration + MemberHoverFlightMath::watchdogDelay), this,
        [self, noteID, now] { memberHoverFlightWatchdog(self, noteID, now); });
}

void PileHover::stepMemberHoverFlights(double now)
{
    // A copy, since finishing a flight erases it from the room's hash during the walk.
    const QHash<QUuid, StackMemberHoverFrameFlight> running = room.hover.memberHoverFrameFlights;
    for (const StackMemberHoverFrameFlight &flight : running) {
        if (!room.windows.hasNoteWindow(flight.noteID)) {
            finishMemberHoverFlight(flight.noteID);
            continue;
        }
        const double progress = MemberHoverFlightMath::progress(flight, now);
        if (progress < 1) {
            room.windows.placeNoteWindow(flight.noteID,
                                         MemberHoverFlightMath::frameAt(flight, progress));
            continue;
        }
        // The last step sets the target itself, so the window does not rest on an interpolated
        // frame.
        room.windows.placeNoteWindow(flight.noteID, flight.targetFrame);
        finishMemberHoverFlight(flight.noteID);
    }
}

// Does not move the window: callers that want it on its target place it first. Without a recorded
// flight it does nothing, so a second call cannot lower the counters twice.
void PileHover::finishMemberHoverFlight(const QUuid &noteID)
{
    const auto found = room.hover.memberHoverFrameFlights.constFind(noteID);
    if (found == room.hover.memberHoverFrameFlights.cend())
        return;
    // Taken before the erase, which makes `found` invalid.
    const QUuid stackID = found->stackID;
    room.hover.memberHoverFrameFlights.erase(found);
    NoteStack *stack = room.registry.liveStack(stackID);
    // The counters stay balanced only when every flight ends here.
    if (stack) {
        stack->inFlightAnimations = std::max<qint64>(stack->inFlightAnimations - 1, 0);
        stack->hover.memberLiftInFlight = std::max<qint64>(stack->hover.memberLiftInFlight - 1, 0);
    }
    lowerHoverFlightDepth(hoverFlightWindow(room.windows, noteID));
    // With two members in flight the count goes from 2 to 1 and nothing follows; the end that
    // brings it to 0 releases the waiting work.
    if (!stack || stack->inFlightAnimations != 0)
        return;
    // The seal goes first; a waiting reconcile then keeps its flag, which is cleared only in the
    // other branch.
    if (stack->hover.sealPendingBehindLift) {
        // On the next turn: the caller may still be moving the pile's windows.
        const QPointer<PileHover> self(this);
        const QPointer<NoteStack> sealed(stack);
        // The flag is tested again on that turn, as the seal may have been dealt with or dropped
        // by then.
        room.windows.scheduler().post(this, [self, sealed] {
            if (self && sealed && sealed->hover.sealPendingBehindLift)
                self->room.registry.frameFlights().stackFlightDidEnd(*sealed);
        });
    } else if (std::exchange(stack->hover.reconcileWaitingForFlights, false)) {
        room.registry.stackMonitoring().requestSystemReconcile(*stack);
    }
}

void PileHover::memberHoverFlightWatchdog(const QPointer<PileHover> &self, const QUuid &noteID,
                                          double startedAt)
{
    if (!self)
        return;
    // A flight begun at 10.0 and retargeted at 10.1 leaves two watchdogs: the first finds 10.1 in
    // the record and does nothing.
    const auto found = self->room.hover.memberHoverFrameFlights.constFind(noteID);
    // A newer flight of the member has its own watchdog.
    if (found == self->room.hover.memberHoverFrameFlights.cend() || found->startedAt != startedAt)
        return;
    self->room.windows.placeNoteWindow(noteID, found->targetFrame);
    self->finishMemberHoverFlight(noteID);
    // The ticks did not bring this flight home, so the stack that holds the note now is checked
    // against the system.
    if (NoteStack *stack = self->room.registry.stackHolding(noteID))
        self->room.registry.stackMonitoring().requestSystemReconcile(*stack);
}

QList<StackMemberHoverFrameFlight> PileHover::hoverFlightsOf(const NoteStack &stack) const
{
    QList<StackMemberHoverFrameFlight> flights;
    for (const StackMemberHoverFrameFlight &flight : room.hover.memberHoverFrameFlights) {
        if (flight.stackID == stack.id)
            flights.append(flight);
    }
    return flights;
}

// Ends the stack's flights where their windows stand, without placing them on their targets. The
// walk goes over a separate list, so the erasing in each finish does not disturb it.
void PileHover::tearDownHoverFlights(NoteStack &stack)
{
    // By the stack's id: a dissolving stack has already let go of its members.
    for (const StackMemberHoverFrameFlight &flight : hoverFlightsOf(stack))
        finishMemberHoverFlight(flight.noteID);
}
