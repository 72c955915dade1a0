#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void StackController::beginMemberTitleEditing(const QUuid &noteID, NoteStack &stack,
                                              const MemberTitlePress &press)
{
    if (!isLive(&stack) || !stack.orderedNoteIDs.contains(noteID))
        return;
    QWidget *titleField = windows.noteTitleField(noteID);
    if (!titleField || !windows.noteTitleAllowsEditing(noteID))
        return;
    // The editor lies over the title where it rests, not where the lift holds it.
    if (hover.hoveredMemberID == noteID)
        clearMemberHoverLift(true, false, true);
    handMemberTitlePressToEditor(noteID, stack, *titleField, press);
}
