/*
 * Bubble drags find no drop target: the lookup answers nullopt for every note, stack and point,
 * and the highlight calls leave all state as it was.
 */
#include "stacks/StackController.h"

void StackController::updateBubbleDragHighlight(const std::optional<QUuid> &, NoteStack *) {}
void StackController::clearBubbleDragHighlight() {}
std::optional<BubbleDropTarget> StackController::bubbleDropTarget(const std::optional<QUuid> &,
                                                                  const NoteStack *, int, bool,
                                                                  Point) const
{
    return std::nullopt;
}
void StackController::setDropHighlight(const BubbleDropTarget &, bool) {}
