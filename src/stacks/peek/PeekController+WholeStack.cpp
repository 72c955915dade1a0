#include "stacks/peek/PeekController.h"

void PeekController::hideWholeStack(NoteStack &, bool, std::function<void()>) {}
