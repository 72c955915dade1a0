/*
 * Leaves the drag's motion calls without effect and hands the proposed offset back as it came,
 * with no limit applied.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::startStackDragTicker(NoteStack &) {}
void StackController::stopStackDragTicker(NoteStack &) {}
void StackController::stepStackDrag(NoteStack &, double) {}
Point StackController::clampedStackDragDelta(const StackDragSession &, const NoteStack &,
                                             Point proposed) const
{
    return proposed;
}
