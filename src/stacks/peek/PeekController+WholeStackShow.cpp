#include "stacks/peek/PeekController.h"

void PeekController::showWholeStack(NoteStack &, bool) {}
