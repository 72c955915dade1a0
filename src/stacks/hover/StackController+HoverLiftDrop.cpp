/*
 * Brings lifted stack members back to rest and keeps the flight bookkeeping and title chrome in
 * step with that. Clearing the lift empties the shared hover registry first, then ends the stack's
 * flights, and only then places the window at its frame in m_layout. The other routines settle
 * flights that ran past their time and decide which members show a hovered title and close button.
 */
#include "stacks/StackController.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "stacks/NoteStack.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double headCloseButtonRevealSeconds = 0.18;

} // namespace

void StackController::clearMemberHoverLift(bool snapToRest, bool refreshStrips,
                                           bool keepCloseButton)
{
    // Both go first, so hover evaluated from inside the steps below sees no lift.
    const std::optional<QUuid> hovered = std::exchange(hover.hoveredMemberID, std::nullopt);
    const double lift = std::exchange(hover.hoveredMemberAppliedLift, 0);
    if (!hovered)
        return;
    // Runs before the stack lookup, so the title loses its hover even when no stack holds the note
    // any longer.
    setMemberTitleHover(*hovered, false, keepCloseButton);
    NoteStack *stack = stackHolding(*hovered);
    if (!stack)
        return;
    endMemberHoverFlights(*stack, snapToRest);
    syncMemberStripFrame(*hovered, *stack);
    if (refreshStrips)
        updateMemberStrips(*stack, 0, true);
    // Without the snap the caller places the window itself, or is taking the stack apart.
    if (!snapToRest || stack->peekedOutIDs.contains(*hovered))
        return;
    // Without a layout frame the lift is taken off the current one: a window at y 212 lifted by 12
    // goes to 200.
    if (const std::optional<Rect> current = windows.noteWindowFrame(*hovered))
        windows.placeNoteWindow(*hovered, m_layout.value(*hovered, current->offsetBy(0, -lift)));
}

void StackController::endMemberHoverFlights(NoteStack &stack, bool snapToRest)
{
    // Walks a copy, so the loop holds even if a call inside it changes the member order.
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        if (!hover.memberHoverFrameFlights.contains(noteID))
            continue;
        const auto resting = m_layout.constFind(noteID);
        // A member that is peeked out or has no layout frame stays where it is, but its flight is
        // still finished below.
        if (snapToRest && !stack.peekedOutIDs.contains(noteID) && resting != m_layout.cend())
            windows.placeNoteWindow(noteID, *resting);
        finishMemberHoverFlight(noteID);
    }
}

bool StackController::settleOverdueMemberHoverFlights(NoteStack &stack, double now)
{
    bool settled = false;
    for (const StackMemberHoverFrameFlight &flight : hoverFlightsOf(stack)) {
        if (!MemberHoverFlightMath::isOverdue(flight, now))
            continue;
        windows.placeNoteWindow(flight.noteID, flight.targetFrame);
        finishMemberHoverFlight(flight.noteID);
        settled = true;
    }
    // Counts left behind by flights that ended without finishing.
    const qint64 running = hoverFlightsOf(stack).size();
    if (stack.hover.memberLiftInFlight > running) {
        // With 3 counted and 1 running, the excess of 2 also leaves inFlightAnimations, which
        // stops at zero.
        const qint64 excess = stack.hover.memberLiftInFlight - running;
        stack.hover.memberLiftInFlight = running;
        stack.inFlightAnimations = std::max<qint64>(stack.inFlightAnimations - excess, 0);
        settled = true;
    }
    return settled;
}

void StackController::hideBuriedCloseButtons(NoteStack &stack)
{
    clearMemberHoverLift(false, true, false);
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        if (stack.peekedOutIDs.contains(noteID))
            continue;
        windows.updateStackTitleHover(false, noteID);
        // Kept while the title menu, the context popover or a peek pins it.
        windows.hideNoteTitleCloseButton(noteID);
    }
}

void StackController::refreshColumnHeadTitleHover(NoteStack &stack)
{
    const QSet<QUuid> heads = columnHeadMemberIDs(stack);
    const Point pointer = hoverEnvironment().pointer().location;
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        // The hovered member and one waiting on a title tap keep the state they have.
        if (noteID == hover.hoveredMemberID || noteID == pendingStackTitleTapNoteID)
            continue;
        // A probe that gives no answer counts as not hovered.
        if (heads.contains(noteID) &&
            windows.refreshNoteTitleHoverProbe(noteID, pointer).value_or(false)) {
            windows.updateStackTitleHover(true, noteID);
            windows.revealNoteTitleCloseButton(noteID, headCloseButtonRevealSeconds);
            continue;
        }
        windows.updateStackTitleHover(false, noteID);
        windows.hideNoteTitleCloseButton(noteID);
    }
}
