#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

// A note that was in the stack before keeps the pre-stack frame it had there; its size outside
// the pile follows from that frame unless a peek size was chosen. A note collapsed to its title
// band keeps its full frame, so that it leaves the stack at its own size. The note's own window
// flags give way to the stack's. The note's place in the Spring passes to the stack's bubble.
void StackController::absorbBubbledNoteIntoStack(const QUuid &noteID, NoteStack &stack)
{
    windows.hideNoteTitleRail(noteID);
    // The launch restore reads older files' stack flags from the members' own, and moves them
    // itself.
    if (persistence.hasFinishedInitialRestore)
        clearNoteWindowBehaviour(noteID);
    if (const std::optional<Rect> current = windows.noteWindowFrame(noteID)) {
        const Rect base = stack.preStackFrames.value(noteID, *current);
        stack.preStackFrames.insert(noteID, windows.noteExpandedFrame(noteID, base));
    }
    if (bubbles.noteBubblePanels.contains(noteID))
        removeNoteBubble(noteID, false, true);
    replaceSpringMembersWithStack({SpringMemberRef::note(noteID)}, SpringMemberRef::stack(stack));
    bubbles.expandedBubbleSlots.remove(noteID);
}
