/*
 * Brings members back from hover: drops the lifted member, ends frame flights, and resets title
 * hover and close buttons. The room's hover group holds one hovered member and its applied lift,
 * shared by its stacks, while each stack keeps its own flight counters and suppression time.
 * Dropping a lift clears that shared record first, then ends the holding stack's flights, then
 * syncs strips, and places the window last. Resting frames come from the registry's layout, and
 * peeked-out members are not moved back to them.
 */
#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double headCloseButtonRevealSeconds = 0.18;

} // namespace

// Drops the room's single hovered member, whichever stack holds it; with none hovered nothing
// further happens. keepCloseButton spares only the close button, as title hover is switched off
// either way.
void PileHover::clearMemberHoverLift(bool snapToRest, bool refreshStrips, bool keepCloseButton)
{
    // Both go first, so hover evaluated from inside the steps below sees no lift.
    const std::optional<QUuid> hovered = std::exchange(room.hover.hoveredMemberID, std::nullopt);
    const double lift = std::exchange(room.hover.hoveredMemberAppliedLift, 0);
    if (!hovered)
        return;
    // Done before the stack lookup, so a member that no stack holds any more still loses its title
    // hover.
    setMemberTitleHover(*hovered, false, keepCloseButton);
    NoteStack *stack = room.registry.stackHolding(*hovered);
    if (!stack)
        return;
    // Flights end before the window is placed below, so none is left to carry it away from its
    // resting frame.
    endMemberHoverFlights(*stack, snapToRest);
    room.registry.stackStrips().syncMemberStripFrame(*hovered, *stack);
    if (refreshStrips)
        room.registry.stackStrips().updateMemberStrips(*stack, 0, true);
    // Without the snap the caller places the window itself, or is taking the stack apart.
    if (!snapToRest || stack->peekedOutIDs.contains(*hovered))
        return;
    // The layout's frame wins. Only a member missing from the layout is lowered by the lift it was
    // given: a window at y 112 with a lift of 12 goes back to 100.
    if (const std::optional<Rect> current = room.windows.noteWindowFrame(*hovered))
        room.windows.placeNoteWindow(
            *hovered, room.registry.layout().value(*hovered, current->offsetBy(0, -lift)));
}

void PileHover::endMemberHoverFlights(NoteStack &stack, bool snapToRest)
{
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    // Loops over a copy, so the walk stays valid even if a call below changes the stack's own
    // member list.
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        if (!room.hover.memberHoverFrameFlights.contains(noteID))
            continue;
        const auto resting = layout.constFind(noteID);
        // A member that is peeked out or has no layout frame stays where its flight left it, but
        // the flight is finished all the same.
        if (snapToRest && !stack.peekedOutIDs.contains(noteID) && resting != layout.cend())
            room.windows.placeNoteWindow(noteID, *resting);
        finishMemberHoverFlight(noteID);
    }
}

void PileHover::endMemberHoverFlights()
{
    for (NoteStack *stack : QList(room.stacks))
        endMemberHoverFlights(*stack, true);
}

// Returns true when a flight was settled or a counter corrected, so the caller can tell whether
// the stack's state changed.
bool PileHover::settleOverdueMemberHoverFlights(NoteStack &stack, double now)
{
    bool settled = false;
    // The flights come as a separate list, which lets finishing one remove it from the shared
    // table during the loop.
    for (const StackMemberHoverFrameFlight &flight : hoverFlightsOf(stack)) {
        if (!MemberHoverFlightMath::isOverdue(flight, now))
            continue;
        room.windows.placeNoteWindow(flight.noteID, flight.targetFrame);
        finishMemberHoverFlight(flight.noteID);
        settled = true;
    }
    // Counts left behind by flights that ended without finishing.
    const qint64 running = hoverFlightsOf(stack).size();
    // Runs after the overdue flights are finished, so the count compares with those really left.
    // With 3 lifts counted, 1 running and 4 animations in total, the excess is 2: lifts become 1
    // and the total 2. The total is lowered by the excess rather than reset, which keeps other
    // animations counted, and it stops at 0.
    if (stack.hover.memberLiftInFlight > running) {
        const qint64 excess = stack.hover.memberLiftInFlight - running;
        stack.hover.memberLiftInFlight = running;
        stack.inFlightAnimations = std::max<qint64>(stack.inFlightAnimations - excess, 0);
        settled = true;
    }
    return settled;
}

void PileHover::hideBuriedCloseButtons(NoteStack &stack)
{
    // Without the snap, the lift is forgotten but the window is not moved back here; the caller
    // has to place it.
    clearMemberHoverLift(false, true, false);
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        if (stack.peekedOutIDs.contains(noteID))
            continue;
        room.windows.updateStackTitleHover(false, noteID);
        // Kept while the title menu, the context popover or a peek pins it.
        room.windows.hideNoteTitleCloseButton(noteID);
    }
}

void PileHover::refreshColumnHeadTitleHover(NoteStack &stack)
{
    const QSet<QUuid> heads = room.registry.stackStrips().columnHeadMemberIDs(stack);
    const Point pointer = hoverEnvironment().pointer().location;
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        // The hovered member's title belongs to the lift code, and a member with a pending title
        // tap keeps its present look until that tap is resolved.
        if (noteID == room.hover.hoveredMemberID ||
            noteID == room.registry.stackTitleTaps().pendingStackTitleTapMember())
            continue;
        // Only heads are probed, and a probe without an answer counts as not hovered, so the title
        // then falls back to its quiet state.
        if (heads.contains(noteID) &&
            room.windows.refreshNoteTitleHoverProbe(noteID, pointer).value_or(false)) {
            room.windows.updateStackTitleHover(true, noteID);
            room.windows.revealNoteTitleCloseButton(noteID, headCloseButtonRevealSeconds);
            continue;
        }
        room.windows.updateStackTitleHover(false, noteID);
        room.windows.hideNoteTitleCloseButton(noteID);
    }
}

// A later request can extend the quiet time but never shorten it: with suppression until 10.5 and
// the clock at 10.0, asking for 0.2 s leaves 10.5, while asking for 1 s gives 11.0.
void PileHover::suppressMemberHover(NoteStack &stack, double seconds)
{
    room.hover.lastMemberHoverCursor = room.windows.pointerLocation();
    stack.hover.memberHoverSuppressedUntil =
        std::max(stack.hover.memberHoverSuppressedUntil, room.registry.mediaTime() + seconds);
}
