/*
 * Turns taps on members into selections and swaps. A tap is first checked against the sort, then
 * decided; a swap is scheduled after a short delay, exchanges order and frames, flies both windows
 * and is closed by its landing. The sort's generation ties these steps together: a delayed swap or
 * a landing from an older generation changes nothing. A Done pressed during a swap is carried out
 * by the landing.
 */
#include "stacks/actions/CustomSortSession.h"

#include "model/stacks/actions/CustomSortTapDecision.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSessionPeers.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <variant>

namespace {

// A second tap waits this long before the two members swap, so the selection shows first.
constexpr double customSortSwapDelay = 0.12;
// With the delay before it, a swap lands about 0.64 seconds after the second tap.
constexpr double customSortSwapSeconds = 0.52;
// After a swap the member under the pointer is not lifted for this long, nor until the pointer
// has left it.
constexpr double customSortSwapHoverPause = 0.7;

} // namespace

// Returns whether the tap belonged to the sort. False leaves it to the caller; true also covers a
// tap that found the sort no longer fitting and ended it.
bool CustomSortSession::customSortTap(const QUuid &noteID, NoteStack &stack)
{
    NoteStackCustomSortState &sort = stack.customSort;
    if (!sort.isCustomSortActive)
        return false;
    if (!validateCustomSort(stack))
        return true;
    // A title tap still waiting would otherwise act on the stack in the middle of the sort.
    room.registry.stackTitleTaps().cancelPendingStackTitleTap();
    // The window system raises a clicked window: the hold keeps this one where it lies, and the
    // pile's order is put back next turn.
    room.registry.memberPresses().scheduleSuppressOrderFrontRelease(
        noteID, room.windows.suppressNoteWindowOrderFront(noteID));
    room.registry.memberPresses().restoreMemberZOrder(noteID, stack);

    // An action other than the three handled below changes nothing, yet the tap still counts as
    // taken.
    const StackCustomSortTapAction action = decideCustomSortTap(
        noteID, stack.orderedNoteIDs, sort.customSortSelectedNoteIDs, sort.isSwapInProgress());
    if (const auto *select = std::get_if<StackCustomSortSelect>(&action)) {
        sort.customSortSelectedNoteIDs = {select->noteID};
        room.windows.bumpStateRevision(stack.orderedNoteIDs);
        room.registry.announceForAccessibility(tr("Selected"), select->noteID);
    } else if (std::holds_alternative<StackCustomSortDeselect>(action)) {
        sort.customSortSelectedNoteIDs.clear();
        room.windows.bumpStateRevision(stack.orderedNoteIDs);
    } else if (const auto *swap = std::get_if<StackCustomSortSwap>(&action)) {
        // Both stay selected until the landing, so both show as chosen during the delay and the
        // flight. The new generation disowns anything begun earlier, including a postponed finish.
        sort.customSortSelectedNoteIDs = {swap->selected, swap->tapped};
        const quint64 generation = ++sort.customSortGeneration;
        room.windows.bumpStateRevision(stack.orderedNoteIDs);
        // With reduced motion the wait is zero, but the swap still goes through the scheduler, so
        // it can be cancelled in the same way.
        const double delay = room.flights.reduceMotion() ? 0 : customSortSwapDelay;
        sort.customSortSwapWork = room.windows.scheduler().schedule(
            Clock::seconds(delay), this,
            [self = QPointer<CustomSortSession>(this), target = QPointer<NoteStack>(&stack),
             generation, a = swap->selected,
             b = swap->tapped] { performCustomSortSwap(self, target, generation, a, b); });
    }
    return true;
}

void CustomSortSession::performCustomSortSwap(const QPointer<CustomSortSession> &session,
                                              const QPointer<NoteStack> &stack, quint64 generation,
                                              const QUuid &a, const QUuid &b)
{
    // The sort may have ended, or another swap begun, during the delay.
    if (!session || !stack || stack->customSort.customSortGeneration != generation)
        return;
    CustomSortSession &self = *session;
    NoteStack &pile = *stack;
    NoteStackCustomSortState &sort = pile.customSort;
    QWidget *windowA = self.room.windows.noteWindowWidget(a);
    QWidget *windowB = self.room.windows.noteWindowWidget(b);
    const qsizetype indexA = pile.orderedNoteIDs.indexOf(a);
    const qsizetype indexB = pile.orderedNoteIDs.indexOf(b);
    // Everything is checked again because members can leave or close during the delay.
    // validateCustomSort comes last since it can end the sort itself.
    const bool fits = self.room.registry.stackHolding(a) == &pile &&
                      self.room.registry.stackHolding(b) == &pile && sort.isCustomSortActive &&
                      self.validateCustomSort(pile);
    const QHash<QUuid, Rect> &current = self.room.registry.layout();
    if (!fits || !windowA || !windowB || !current.contains(a) || !current.contains(b) || a == b ||
        indexA < 0 || indexB < 0) {
        // A swap that cannot be made ends the sort quietly, with the order untouched and no peeks
        // restored.
        self.finishCustomSort(pile, false, false);
        return;
    }
    sort.customSortSwapWork = {};

    // A lift on a member of this pile is dropped before the frames change hands.
    if (self.room.hover.hoveredMemberID &&
        pile.orderedNoteIDs.contains(*self.room.hover.hoveredMemberID))
        self.room.registry.pileHover().clearMemberHoverLift(true, false, false);
    // Both conditions must pass before a lift. The timed pause of 0.7 seconds outlasts the 0.52
    // second flight by 0.18, and the flag holds on until the pointer leaves.
    sort.customSortMemberHoverSuppressedUntilPointerExit = true;
    self.room.registry.pileHover().suppressMemberHover(pile, customSortSwapHoverPause);

    // Only the two change places. Swapping A and C in A, B, C, D gives C, B, A, D; each takes the
    // other's frame, and B and D do not move.
    pile.orderedNoteIDs.swapItemsAt(indexA, indexB);
    // Both frames are copied out before setLayout, since `current` may refer to the very layout it
    // replaces.
    const Rect frameA = current.value(a);
    const Rect frameB = current.value(b);
    QHash<QUuid, Rect> layout = current;
    layout.insert(a, frameB);
    layout.insert(b, frameA);
    self.room.registry.setLayout(std::move(layout));
    // Both redraw at their new places at once, the Done button with the new column head.
    self.room.windows.bumpStateRevision({a, b});
    self.room.registry.stackZOrder().applyStackZOrder(pile, false, true);

    // Raised before the flight starts, so that a landing reported at once lowers it and is not
    // overwritten afterwards.
    sort.customSortSwapFlying = true;
    self.room.registry.frameFlights().flyFrames(
        {{windowA, frameB}, {windowB, frameA}}, customSortSwapSeconds, std::nullopt,
        [session, stack, generation] { customSortSwapDidLand(session, stack, generation); }, 0);
    // The calls above may have destroyed the stack, so it is tested again. The strips are brought
    // up to date here only when nothing of the pile is in flight.
    if (stack && pile.inFlightAnimations == 0)
        self.room.registry.stackStrips().updateStripsUnlessDragged(pile, 0, false);
    // The new order is put down for saving as the flight starts, so it is kept even if the sort is
    // cancelled before the landing.
    self.room.registry.scheduleStackPersistence();
}

void CustomSortSession::customSortSwapDidLand(const QPointer<CustomSortSession> &session,
                                              const QPointer<NoteStack> &stack, quint64 generation)
{
    if (!session || !stack)
        return;
    NoteStackCustomSortState &sort = stack->customSort;
    // A landing from an older generation leaves the flags alone, as they may already belong to a
    // later swap.
    if (!sort.isCustomSortActive || sort.customSortGeneration != generation ||
        !session->validateCustomSort(*stack))
        return;
    // Cleared before a requested finish runs; otherwise completeCustomSort would still see a swap
    // in progress and only note the request again.
    sort.customSortSwapWork = {};
    sort.customSortSwapFlying = false;
    sort.customSortSelectedNoteIDs.clear();
    session->room.windows.bumpStateRevision(stack->orderedNoteIDs);
    if (sort.customSortFinishRequested)
        session->completeCustomSort(*stack);
    else
        session->room.registry.announceForAccessibility(tr("Done selecting"),
                                                        stack->orderedNoteIDs.constFirst());
}
