/*
 * Commits an absorb by passing the stack to clearStackAbsorbState.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::commitStackAbsorb(NoteStack &stack)
{
    clearStackAbsorbState(stack);
}
