/*
 * Collapsing marks a live, expanded stack, orders out its members' windows and schedules a save.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"

// Skeleton: the collapse into the bubble comes next.
void StackController::collapseStack(NoteStack &stack, bool, std::function<void()>)
{
    if (!isLive(&stack) || stack.isCollapsed)
        return;
    // Set first, so the stack already reads as collapsed while its windows go.
    stack.isCollapsed = true;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs))
        windows.orderNoteWindowOut(member);
    scheduleStackPersistence();
}
