#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

// A note that was in the stack before keeps the pre-stack frame it had there; its size outside
// the pile follows from that frame unless a peek size was chosen. A note collapsed to its title
// band keeps its full frame, so that it leaves the stack at its own size. The note's own window
// flags give way to the stack's. A note docked in the Spring hands its place to the stack, whose
// bubble, made where the note's stood when the stack has none, takes it.
void StackBubbles::absorbBubbledNoteIntoStack(const QUuid &noteID, NoteStack &stack)
{
    room.windows.hideNoteTitleRail(noteID);
    std::optional<Point> springPlace;
    const SpringMemberRef member = SpringMemberRef::note(noteID);
    if (const StackBubblePanel *bubble = room.bubbles.noteBubblePanels.value(noteID).data();
        bubble && room.registry.springDock().isSpringMember(member))
        springPlace = room.bubbles.noteBubbleOrigins.value(noteID, bubble->origin());
    // The launch restore reads older files' stack flags from the members' own, and moves them
    // itself.
    if (room.persistence.hasFinishedInitialRestore)
        room.registry.stackWindowSettings().clearNoteWindowBehaviour(noteID);
    if (const std::optional<Rect> current = room.windows.noteWindowFrame(noteID)) {
        const Rect base = stack.preStackFrames.value(noteID, *current);
        const Rect full = room.windows.noteExpandedFrame(noteID, base);
        stack.preStackFrames.insert(noteID, full);
        if (!stack.peekSizes.contains(noteID))
            stack.peekSizes.insert(noteID, full.size);
    }
    if (springPlace) {
        if (!stack.bubblePanel) {
            stack.bubbleOrigin = *springPlace;
            makeStackBubblePanel(stack, false, *springPlace);
        }
        room.registry.springDock().replaceSpringMembersWithStack({member},
                                                                 SpringMemberRef::stack(stack));
    }
    if (room.bubbles.noteBubblePanels.contains(noteID))
        removeNoteBubble(noteID, false, true);
    room.bubbles.expandedBubbleSlots.remove(noteID);
}
