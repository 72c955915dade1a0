#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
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

void PileHover::clearMemberHoverLift(bool snapToRest, bool refreshStrips, bool keepCloseButton)
{
    // Both go first, so hover evaluated from inside the steps below sees no lift.
    const std::optional<QUuid> hovered = std::exchange(hover.hoveredMemberID, std::nullopt);
    const double lift = std::exchange(hover.hoveredMemberAppliedLift, 0);
    if (!hovered)
        return;
    setMemberTitleHover(*hovered, false, keepCloseButton);
    NoteStack *stack = registry.stackHolding(*hovered);
    if (!stack)
        return;
    endMemberHoverFlights(*stack, snapToRest);
    registry.stackStrips().syncMemberStripFrame(*hovered, *stack);
    if (refreshStrips)
        registry.stackStrips().updateMemberStrips(*stack, 0, true);
    // Without the snap the caller places the window itself, or is taking the stack apart.
    if (!snapToRest || stack->peekedOutIDs.contains(*hovered))
        return;
    if (const std::optional<Rect> current = windows.noteWindowFrame(*hovered))
        windows.placeNoteWindow(*hovered,
                                registry.layout().value(*hovered, current->offsetBy(0, -lift)));
}

void PileHover::endMemberHoverFlights(NoteStack &stack, bool snapToRest)
{
    const QHash<QUuid, Rect> &layout = registry.layout();
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        if (!hover.memberHoverFrameFlights.contains(noteID))
            continue;
        const auto resting = layout.constFind(noteID);
        if (snapToRest && !stack.peekedOutIDs.contains(noteID) && resting != layout.cend())
            windows.placeNoteWindow(noteID, *resting);
        finishMemberHoverFlight(noteID);
    }
}

void PileHover::endMemberHoverFlights()
{
    for (NoteStack *stack : QList(stacks))
        endMemberHoverFlights(*stack, true);
}

bool PileHover::settleOverdueMemberHoverFlights(NoteStack &stack, double now)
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
        const qint64 excess = stack.hover.memberLiftInFlight - running;
        stack.hover.memberLiftInFlight = running;
        stack.inFlightAnimations = std::max<qint64>(stack.inFlightAnimations - excess, 0);
        settled = true;
    }
    return settled;
}

void PileHover::hideBuriedCloseButtons(NoteStack &stack)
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

void PileHover::refreshColumnHeadTitleHover(NoteStack &stack)
{
    const QSet<QUuid> heads = registry.stackStrips().columnHeadMemberIDs(stack);
    const Point pointer = hoverEnvironment().pointer().location;
    for (const QUuid &noteID : QList(stack.orderedNoteIDs)) {
        if (noteID == hover.hoveredMemberID ||
            noteID == registry.stackTitleTaps().pendingStackTitleTapMember())
            continue;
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

void PileHover::suppressMemberHover(NoteStack &stack, double seconds)
{
    hover.lastMemberHoverCursor = windows.pointerLocation();
    stack.hover.memberHoverSuppressedUntil =
        std::max(stack.hover.memberHoverSuppressedUntil, registry.mediaTime() + seconds);
}
