#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: the chrome refresh comes next.
void StackController::refreshStackChrome(NoteStack &, double, bool) {}
