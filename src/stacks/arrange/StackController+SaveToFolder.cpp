#include "stacks/StackController.h"

void StackController::saveStackToFolder(NoteStack &) {}
