#include "stacks/StackController.h"

void StackController::buildStackMenu(NoteStack &, QWidget *, const std::optional<QUuid> &) {}

bool StackController::canAddNoteToStack(const NoteStack &) const
{
    return false;
}
