#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: the rail's seams come next.
void StackController::hideActionRail(NoteStack &) {}
void StackController::followPileWithRail(NoteStack &, double) {}
void StackController::syncActionRailWithPile(NoteStack &, const std::optional<Rect> &, bool) {}
void StackController::repositionActionRail(NoteStack &) {}
void StackController::startBarHoverPoll() {}
