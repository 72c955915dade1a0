/*
 * Checks a press on a member's title and passes it on to the title editor. It stops silently when
 * the stack is no longer live, the note is not in it, or the note has no title field or may not be
 * edited.
 */
#include "stacks/chrome/StackTitleEditing.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void StackTitleEditing::beginMemberTitleEditing(const QUuid &noteID, NoteStack &stack,
                                                const MemberTitlePress &press)
{
    if (!room.registry.isLive(&stack) || !stack.orderedNoteIDs.contains(noteID))
        return;
    QWidget *titleField = room.windows.noteTitleField(noteID);
    if (!titleField || !room.windows.noteTitleAllowsEditing(noteID))
        return;
    // The editor lies over the title where it rests, not where the lift holds it.
    if (room.hover.hoveredMemberID == noteID)
        room.registry.pileHover().clearMemberHoverLift(true, false, true);
    // Comes after the lift is cleared, because the editor reads the field's global frame when it
    // attaches and shows.
    handMemberTitlePressToEditor(noteID, stack, *titleField, press);
}
