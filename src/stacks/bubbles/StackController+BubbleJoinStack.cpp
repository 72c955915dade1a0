#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

// A note that was in the stack before keeps the pre-stack frame it had there; its size outside
// the pile follows from that frame unless a peek size was chosen. The note's own window flags
// are the stack core's: a new stack clears them, a restored one may keep them. No Spring forms
// yet, so no Spring place passes from the note to the stack.
void StackController::absorbBubbledNoteIntoStack(const QUuid &noteID, NoteStack &stack)
{
    windows.hideNoteTitleRail(noteID);
    if (!stack.preStackFrames.contains(noteID)) {
        if (const std::optional<Rect> frame = windows.noteWindowFrame(noteID))
            stack.preStackFrames.insert(noteID, *frame);
    }
    if (bubbles.noteBubblePanels.contains(noteID))
        removeNoteBubble(noteID, false, true);
    bubbles.expandedBubbleSlots.remove(noteID);
}
