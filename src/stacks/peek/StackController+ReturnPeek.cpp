/*
 * Leaves the stack untouched and reports neither a return nor a peeked-out state.
 */
#include "stacks/StackController.h"

void StackController::returnPeekedNote(const QUuid &, NoteStack &, bool) {}

bool StackController::returnPeekedNoteIfOut(const QUuid &)
{
    return false;
}

std::optional<bool> StackController::peekedOutState(const QUuid &) const
{
    return std::nullopt;
}
