/*
 * Takes pointer updates for the rail without acting on them.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::updateActionRailForPointer(NoteStack &, const std::optional<QUuid> &, Point) {}
