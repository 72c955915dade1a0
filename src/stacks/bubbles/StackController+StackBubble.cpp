/*
 * The stack bubble's calls leave the stack and its chrome untouched, and no stack counts as fully
 * shown, whatever its state.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: the stack bubble comes next.
void StackController::makeStackBubblePanel(NoteStack &, bool, Point) {}
void StackController::stackBubbleDidMove(NoteStack &) {}
void StackController::toggleStackCollapse(NoteStack &) {}
void StackController::keepCollapsedStackMembersOut(NoteStack &) {}
void StackController::hideStackChromeImmediately(NoteStack &) {}
bool StackController::isStackFullyShown(const NoteStack &) const
{
    return false;
}
