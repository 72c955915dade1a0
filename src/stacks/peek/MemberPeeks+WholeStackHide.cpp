/*
 * Answers a hide request for one note by hiding its whole stack, or reports with false that the
 * caller has to act itself.
 */
#include "stacks/peek/MemberPeeks.h"

#include "model/preferences/AppPreferences.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/peek/PeekController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

// False as well for a note in no stack and while springEnabled is set.
bool MemberPeeks::hideStackOfNote(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    // A collapsed stack has nothing to hide: the window minimises instead.
    if (!stack || stack->isCollapsed || room.windows.store().preferences().springEnabled)
        return false;
    room.registry.peek().hideWholeStack(*stack, true);
    return true;
}
