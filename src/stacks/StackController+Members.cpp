/*
 * Searches the member order from its end for the last note that is not peeked out; a stack with no
 * members, or with all of them peeked out, gives none.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include <algorithm>

std::optional<QUuid> StackController::lastTuckedMemberID(const NoteStack &stack) const
{
    const auto tucked = std::find_if(
        stack.orderedNoteIDs.crbegin(), stack.orderedNoteIDs.crend(),
        [&](const QUuid &noteID) { return !stack.peekedOutIDs.contains(noteID); });
    return tucked == stack.orderedNoteIDs.crend() ? std::nullopt : std::optional(*tucked);
}
