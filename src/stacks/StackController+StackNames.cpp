#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: the folder match comes next (the display name is in StackController.cpp).
bool StackController::stackMatchesExistingFolder(const NoteStack &) const
{
    return false;
}
