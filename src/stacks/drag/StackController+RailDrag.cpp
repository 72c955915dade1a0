/*
 * Takes the action rail's begin, follow and end calls of a whole-stack drag without acting on
 * them.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::actionRailWholeStackDragBegan(NoteStack &) {}
void StackController::followDraggedPileWithRail(NoteStack &, const Rect &) {}
void StackController::actionRailWholeStackDragEnded(NoteStack &) {}
