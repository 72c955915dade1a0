/*
 * Takes the absorb scan and its clearing without touching the stack.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::scanStackAbsorbTarget(NoteStack &, const std::optional<Rect> &) {}
void StackController::clearStackAbsorbState(NoteStack &) {}
