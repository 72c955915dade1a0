#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: the bar's placement and removal come next.
void StackController::removeStackChrome(NoteStack &) {}
void StackController::fadeOutStackBar(NoteStack &) {}
