#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>
#include <utility>

void StackController::finishMemberHoverFlight(const QUuid &noteID)
{
    const auto flight = hover.memberHoverFrameFlights.constFind(noteID);
    if (flight == hover.memberHoverFrameFlights.cend())
        return;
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

void StackController::flyMemberHoverFrame(const QUuid &noteID, const Rect &target, double)
{
    windows.placeNoteWindow(noteID, target);
}

void StackController::stepMemberHoverFlights(double) {}
void StackController::memberHoverFlightWatchdog(const QPointer<StackController> &, const QUuid &,
                                                double)
{}
