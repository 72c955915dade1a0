/*
 * Accepts the rail's follow and sync calls without changing anything.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::followPileWithRail(NoteStack &, double) {}
void StackController::syncActionRailWithPile(NoteStack &, const std::optional<Rect> &, bool) {}
