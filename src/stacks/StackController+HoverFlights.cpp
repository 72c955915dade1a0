/*
 * Keeps account of the hover lifts in flight: a hash with one flight per note, and two counters on
 * the stack the note belongs to. finishMemberHoverFlight takes a flight out of the hash and counts
 * it down in one go, and teardown, the settling of overdue lifts and the clearing of the hover all
 * pass through it. A lift that is overdue is first put on its target frame.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>
#include <utility>

namespace {

// A lift flight still counts as running this long after its planned end.
constexpr double overdueLiftGrace = 0.25;

} // namespace

// A note without a flight is ignored, so finishing twice counts down only once. The flight leaves
// the hash even when its stack is no longer live.
void StackController::finishMemberHoverFlight(const QUuid &noteID)
{
    const auto flight = hover.memberHoverFrameFlights.constFind(noteID);
    if (flight == hover.memberHoverFrameFlights.cend())
        return;
    // Read before the erase, which makes the iterator invalid.
    const QUuid stackID = flight->stackID;
    hover.memberHoverFrameFlights.erase(flight);
    // The counters stay balanced only when every flight ends here.
    if (NoteStack *stack = liveStack(stackID)) {
        stack->inFlightAnimations = std::max<qint64>(stack->inFlightAnimations - 1, 0);
        stack->hover.memberLiftInFlight = std::max<qint64>(stack->hover.memberLiftInFlight - 1, 0);
        // The reconcile that waited for this flight asks again; a pending seal runs it itself.
        if (stack->inFlightAnimations == 0 && !stack->hover.sealPendingBehindLift &&
            std::exchange(stack->hover.reconcileWaitingForFlights, false))
            requestSystemReconcile(*stack);
    }
}

// Returns copies, so a caller can finish flights in its loop without changing the hash it walks.
QList<StackMemberHoverFrameFlight> StackController::hoverFlightsOf(const NoteStack &stack) const
{
    QList<StackMemberHoverFrameFlight> flights;
    for (const StackMemberHoverFrameFlight &flight : hover.memberHoverFrameFlights) {
        if (flight.stackID == stack.id)
            flights.append(flight);
    }
    return flights;
}

void StackController::tearDownHoverFlights(NoteStack &stack)
{
    // By the stack's id: a dissolving stack has already let go of its members.
    for (const StackMemberHoverFrameFlight &flight : hoverFlightsOf(stack))
        finishMemberHoverFlight(flight.noteID);
}

// A flight started at 10.0 s for 0.2 s is overdue after 10.45 s. Returns true if a flight was
// settled or a counter corrected.
bool StackController::settleOverdueHoverLifts(NoteStack &stack, double now)
{
    bool settled = false;
    for (const StackMemberHoverFrameFlight &flight : hoverFlightsOf(stack)) {
        if (now <= flight.startedAt + flight.duration + overdueLiftGrace)
            continue;
        windows.placeNoteWindow(flight.noteID, flight.targetFrame);
        finishMemberHoverFlight(flight.noteID);
        settled = true;
    }
    // Repairs counters that have lost touch with the hash. With three lifts counted and one flight
    // left, the excess of two comes off both counters.
    const qint64 running = hoverFlightsOf(stack).size();
    if (stack.hover.memberLiftInFlight > running) {
        const qint64 excess = stack.hover.memberLiftInFlight - running;
        stack.hover.memberLiftInFlight = running;
        stack.inFlightAnimations = std::max<qint64>(stack.inFlightAnimations - excess, 0);
        settled = true;
    }
    return settled;
}

void StackController::clearMemberHoverLift()
{
    // The hover is cleared before the window is sent back, so nothing called from here still sees
    // the note as hovered. A note without a window or a place in the layout is not moved.
    const std::optional<QUuid> hovered = std::exchange(hover.hoveredMemberID, std::nullopt);
    hover.hoveredMemberAppliedLift = 0;
    if (!hovered)
        return;
    finishMemberHoverFlight(*hovered);
    QWidget *window = windows.noteWindowWidget(*hovered);
    const auto laidOut = m_layout.constFind(*hovered);
    if (window && laidOut != m_layout.cend())
        animateWindowFrame(*window, std::nullopt, {}, *laidOut, 0);
}
