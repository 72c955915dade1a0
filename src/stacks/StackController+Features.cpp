#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// The entry points the stack core calls into the later stack features. Until a feature is
// built there is nothing of it to update or take down; each feature moves its part into its
// own StackController+Feature.cpp.

// Custom sort.
void StackController::finishCustomSort(NoteStack &, bool, bool) {}
void StackController::tearDownCustomSort(NoteStack &stack)
{
    finishCustomSort(stack, false, false);
}
