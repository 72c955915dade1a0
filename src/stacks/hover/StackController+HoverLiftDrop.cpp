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

bool StackController::settleOverdueMemberHoverFlights(NoteStack &stack, double now)
{
    bool settled = false;
    for (const StackMemberHoverFrameFlight &flight : hoverFlightsOf(stack)) {
        if (now <= flight.startedAt + flight.duration + overdueLiftGrace)
            continue;
        windows.placeNoteWindow(flight.noteID, flight.targetFrame);
        finishMemberHoverFlight(flight.noteID);
        settled = true;
    }
    const qint64 running = hoverFlightsOf(stack).size();
    if (stack.hover.memberLiftInFlight > running) {
        const qint64 excess = stack.hover.memberLiftInFlight - running;
        stack.hover.memberLiftInFlight = running;
        stack.inFlightAnimations = std::max<qint64>(stack.inFlightAnimations - excess, 0);
        settled = true;
    }
    return settled;
}

void StackController::clearMemberHoverLift(bool, bool, bool)
{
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

void StackController::hideBuriedCloseButtons(NoteStack &stack)
{
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (stack.peekedOutIDs.contains(noteID) || isColumnHeadMember(noteID, stack) ||
            windows.isNoteContextPopoverShown(noteID))
            continue;
        windows.hideNoteTitleCloseButton(noteID);
    }
}

void StackController::endMemberHoverFlights(NoteStack &, bool) {}
void StackController::refreshColumnHeadTitleHover(NoteStack &) {}
