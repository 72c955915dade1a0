/*
 * Fades the stack bar out when a drag begins and, on release, gives the members' windows back
 * their own level and full opacity.
 */
#include "stacks/drag/StackDrag.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackChrome.h"
#include "windows/services/StackWindowServices.h"

namespace {

constexpr double barDragFadeSeconds = 0.12;

} // namespace

void StackDrag::fadeOutStackBarForDrag(StackBarPanel &bar)
{
    room.registry.stackChrome().fadeStackBar(bar, barDragFadeSeconds, {});
}

void StackDrag::restoreMemberLevelsAfterDrag(NoteStack &stack)
{
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        // A member without a visible window is passed over, and the loop goes on with the others.
        if (!room.windows.isNoteWindowVisible(member))
            continue;
        room.windows.applyWindowLevel(member);
        room.windows.makeNoteWindowOpaque(member);
    }
}
