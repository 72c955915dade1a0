/*
 * Derives what a member's window shows of a custom sort from the stack holding the note, and
 * passes a press of Done on to completeCustomSort. Nothing is cached, so a change shows when the
 * window asks again.
 */
#include "stacks/StackController.h"

#include "model/stacks/StackCustomSort.h"
#include "stacks/NoteStack.h"

StackCustomSortNoteState StackController::customSortState(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    // A sort still preparing also reads as Inactive, because the active flag alone counts.
    if (!stack || !stack->customSort.isCustomSortActive)
        return StackCustomSortNoteState::Inactive;
    return stack->customSort.customSortSelectedNoteIDs.contains(noteID)
               ? StackCustomSortNoteState::Selected
               : StackCustomSortNoteState::Available;
}

// The head of each column of the pile shows the button, so one shows whatever covers the rest.
bool StackController::carriesCustomSortDone(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    return stack && stack->customSort.isCustomSortActive &&
           columnHeadMemberIDs(*stack).contains(noteID);
}

void StackController::finishCustomSortFromDone(const QUuid &noteID)
{
    if (NoteStack *stack = stackHolding(noteID))
        completeCustomSort(*stack);
}
