/*
 * Accepts the unstacking calls and leaves every stack as it is.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::unstack(NoteStack &) {}
void StackController::finishUnstack(const QList<QUuid> &) {}
void StackController::unstackNoteStack(const QUuid &) {}
