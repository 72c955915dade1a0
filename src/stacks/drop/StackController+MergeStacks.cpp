/*
 * Takes the calls for merging and recompressing stacks and leaves both stacks unchanged.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::mergeStacks(NoteStack &, NoteStack &, StackGlowPanel *) {}
void StackController::recompressMergedStack(const QPointer<StackController> &,
                                            const QPointer<NoteStack> &)
{}
