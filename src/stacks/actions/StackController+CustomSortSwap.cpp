/*
 * Turns taps on members into selection or a swap of two members, in three stages: customSortTap
 * decides and schedules, performCustomSortSwap exchanges order and frames and starts the flight,
 * and customSortSwapDidLand clears the selection. The stages share stack.customSort, and the
 * generation taken at the second tap travels with the later two so that outdated callbacks drop
 * out.
 */
#include "stacks/StackController.h"

#include "model/stacks/actions/CustomSortTapDecision.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/press/MemberPresses.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <variant>

namespace {

// A second tap waits this long before the two members swap, so the selection shows first.
constexpr double customSortSwapDelay = 0.12;
constexpr double customSortSwapSeconds = 0.52;
// After a swap the member under the pointer is not lifted for this long, nor until the pointer
// has left it.
constexpr double customSortSwapHoverPause = 0.7;

} // namespace

bool StackController::customSortTap(const QUuid &noteID, NoteStack &stack)
{
    NoteStackCustomSortState &sort = stack.customSort;
    // False leaves the tap to the caller. Past this point the answer is true, even when validation
    // has just ended the sort or the decision changes nothing.
    if (!sort.isCustomSortActive)
        return false;
    if (!validateCustomSort(stack))
        return true;
    cancelPendingStackTitleTap();
    // The window system raises a clicked window: the hold keeps this one where it lies, and the
    // pile's order is put back next turn.
    memberPresses().scheduleSuppressOrderFrontRelease(noteID,
                                                      windows.suppressNoteWindowOrderFront(noteID));
    memberPresses().restoreMemberZOrder(noteID, stack);

    // The decision is given whether a swap is in progress, so a tap during one can be told from an
    // ordinary second tap.
    const StackCustomSortTapAction action = decideCustomSortTap(
        noteID, stack.orderedNoteIDs, sort.customSortSelectedNoteIDs, sort.isSwapInProgress());
    if (const auto *select = std::get_if<StackCustomSortSelect>(&action)) {
        // Assigning a new set replaces the former selection, leaving one selected member.
        sort.customSortSelectedNoteIDs = {select->noteID};
        windows.bumpStateRevision(stack.orderedNoteIDs);
        announceForAccessibility(tr("Selected"), select->noteID);
    } else if (std::holds_alternative<StackCustomSortDeselect>(action)) {
        sort.customSortSelectedNoteIDs.clear();
        windows.bumpStateRevision(stack.orderedNoteIDs);
    } else if (const auto *swap = std::get_if<StackCustomSortSwap>(&action)) {
        // Both members stay selected through the delay and the flight, until the landing clears
        // them.
        sort.customSortSelectedNoteIDs = {swap->selected, swap->tapped};
        // With the count going from 7 to 8, the scheduled swap and its landing both carry 8.
        // Anything that raises the count again makes them return early.
        const quint64 generation = ++sort.customSortGeneration;
        windows.bumpStateRevision(stack.orderedNoteIDs);
        // Reduced motion drops the wait to zero, but the swap still goes through the scheduler and
        // its generation check.
        const double delay = flights.reduceMotion() ? 0 : customSortSwapDelay;
        // The handle is kept in the state so that the pending swap can be cancelled before it
        // fires.
        sort.customSortSwapWork = windows.scheduler().schedule(
            Clock::seconds(delay), this,
            [self = QPointer<StackController>(this), target = QPointer<NoteStack>(&stack),
             generation, a = swap->selected,
             b = swap->tapped] { performCustomSortSwap(self, target, generation, a, b); });
    }
    return true;
}

void StackController::performCustomSortSwap(const QPointer<StackController> &controller,
                                            const QPointer<NoteStack> &stack, quint64 generation,
                                            const QUuid &a, const QUuid &b)
{
    // The pointers are tested before the generation is read through them, as either object may
    // have gone during the delay.
    if (!controller || !stack || stack->customSort.customSortGeneration != generation)
        return;
    StackController &self = *controller;
    NoteStack &pile = *stack;
    NoteStackCustomSortState &sort = pile.customSort;
    QWidget *windowA = self.windows.noteWindowWidget(a);
    QWidget *windowB = self.windows.noteWindowWidget(b);
    const qsizetype indexA = pile.orderedNoteIDs.indexOf(a);
    const qsizetype indexB = pile.orderedNoteIDs.indexOf(b);
    // Both notes must still belong to this pile. validateCustomSort comes last, so it runs when
    // the cheaper tests have passed.
    const bool fits = self.stackHolding(a) == &pile && self.stackHolding(b) == &pile &&
                      sort.isCustomSortActive && self.validateCustomSort(pile);
    // A swap needs both windows, both layout frames and two distinct places in the order. Lacking
    // one of these, the sort ends before anything has been moved.
    if (!fits || !windowA || !windowB || !self.m_layout.contains(a) || !self.m_layout.contains(b) ||
        a == b || indexA < 0 || indexB < 0) {
        self.finishCustomSort(pile, false, false);
        return;
    }
    sort.customSortSwapWork = {};

    // The lifted hover state is cleared before frames are exchanged.
    if (self.hover.hoveredMemberID && pile.orderedNoteIDs.contains(*self.hover.hoveredMemberID))
        self.pileHover().clearMemberHoverLift(true, false, false);
    sort.customSortMemberHoverSuppressedUntilPointerExit = true;
    self.suppressMemberHover(pile, customSortSwapHoverPause);

    // Order and layout change together, so a place in the pile keeps its frame while its occupant
    // changes. In A, B, C, swapping A and C gives C, B, A, with C at A's old frame and A at C's.
    pile.orderedNoteIDs.swapItemsAt(indexA, indexB);
    const Rect frameA = self.m_layout.value(a);
    const Rect frameB = self.m_layout.value(b);
    QHash<QUuid, Rect> layout = self.m_layout;
    layout.insert(a, frameB);
    layout.insert(b, frameA);
    self.setLayout(std::move(layout));
    // Both redraw at their new places at once, the Done button with the new column head.
    self.windows.bumpStateRevision({a, b});
    self.applyStackZOrder(pile, false, true);

    // Set before the flight starts, so a landing reported from within flyFrames would clear it
    // rather than have it set again afterwards.
    sort.customSortSwapFlying = true;
    self.frameFlights().flyFrames(
        {{windowA, frameB}, {windowB, frameA}}, customSortSwapSeconds, std::nullopt,
        [controller, stack, generation] { customSortSwapDidLand(controller, stack, generation); },
        0);
    // The stack is tested again because flyFrames may have run other code. Strips are updated here
    // when no flight is counted for the pile.
    if (stack && pile.inFlightAnimations == 0)
        self.updateStripsUnlessDragged(pile, 0, false);
    self.scheduleStackPersistence();
}

void StackController::customSortSwapDidLand(const QPointer<StackController> &controller,
                                            const QPointer<NoteStack> &stack, quint64 generation)
{
    if (!controller || !stack)
        return;
    NoteStackCustomSortState &sort = stack->customSort;
    // A landing from an ended or superseded sort leaves the newer state alone.
    if (!sort.isCustomSortActive || sort.customSortGeneration != generation ||
        !controller->validateCustomSort(*stack))
        return;
    sort.customSortSwapWork = {};
    sort.customSortSwapFlying = false;
    sort.customSortSelectedNoteIDs.clear();
    controller->windows.bumpStateRevision(stack->orderedNoteIDs);
    // A Done pressed during the flight is carried out now. The flying flag is cleared beforehand,
    // since completion is put off while a swap flies.
    if (sort.customSortFinishRequested)
        controller->completeCustomSort(*stack);
    else
        controller->announceForAccessibility(tr("Done selecting"),
                                             stack->orderedNoteIDs.constFirst());
}
