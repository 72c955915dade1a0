#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::removeNoteFromStack(const QUuid &noteID, NoteStack &stack, bool,
                                          bool asClosedMember)
{
    if (!isLive(&stack) || !stack.orderedNoteIDs.contains(noteID))
        return;
    stack.peekedOutIDs.removeAll(noteID);
    stack.peekedOutFrames.remove(noteID);
    stack.dragPoppedIDs.remove(noteID);
    reflowAfterMemberRemoval(noteID, stack, 0, std::nullopt, asClosedMember);
}
