/*
 * Forwards what a note's title controls ask about stacks to the stack services and keeps no state
 * of its own. The peeked-out state is optional, so callers must handle an empty answer as well as
 * true and false.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackServices.h"

bool NoteWindowManager::isStackMember(const QUuid &noteID)
{
    return stack().isStackMember(noteID);
}

std::optional<bool> NoteWindowManager::peekedOutState(const QUuid &noteID)
{
    return stack().peekedOutState(noteID);
}

bool NoteWindowManager::isTitleCloseButtonHeldByStack(const QUuid &noteID)
{
    return stack().isTitleCloseButtonHeldByStack(noteID);
}

bool NoteWindowManager::isTitleCloseHoverSuppressed(const QUuid &noteID)
{
    return stack().isTitleCloseHoverSuppressed(noteID);
}

bool NoteWindowManager::showStackMenuForMember(const QUuid &noteID)
{
    return stack().showStackMenuForMember(noteID);
}

void NoteWindowManager::settleStackAfterMenu(const QUuid &noteID)
{
    stack().settleStackAfterMenu(noteID);
}
