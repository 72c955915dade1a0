/*
 * Settles a drag by dropping its session alone, without touching a frame or a window.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::settleStackDrag(NoteStack &stack)
{
    stack.drag.dragSession.reset();
}
void StackController::schedulePostSettleZOrderPass(NoteStack &) {}
