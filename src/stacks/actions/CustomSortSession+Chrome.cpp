/*
 * Answers a note's questions about the sort by hand in its stack and takes its Done press. Each
 * call looks up the note's stack afresh, so the answers follow a note that has changed stacks.
 */
#include "stacks/actions/CustomSortSession.h"

#include "model/stacks/StackCustomSort.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSessionPeers.h"
#include "stacks/chrome/StackStrips.h"

StackCustomSortNoteState CustomSortSession::customSortState(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    // A sort still preparing counts as inactive here, as does a note in no stack. While two
    // members swap, both are in the selection and both answer Selected.
    if (!stack || !stack->customSort.isCustomSortActive)
        return StackCustomSortNoteState::Inactive;
    return stack->customSort.customSortSelectedNoteIDs.contains(noteID)
               ? StackCustomSortNoteState::Selected
               : StackCustomSortNoteState::Available;
}

// The head of each column of the pile shows the button, so one shows whatever covers the rest.
bool CustomSortSession::carriesCustomSortDone(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    return stack && stack->customSort.isCustomSortActive &&
           room.registry.stackStrips().columnHeadMemberIDs(*stack).contains(noteID);
}

void CustomSortSession::finishCustomSortFromDone(const QUuid &noteID)
{
    // A press from a note that has left its stack does nothing, and completeCustomSort ignores a
    // stack whose sort is no longer active.
    if (NoteStack *stack = room.registry.stackHolding(noteID))
        completeCustomSort(*stack);
}
