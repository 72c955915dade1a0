/*
 * Every bubble drop is answered as not taken, and a finished move changes nothing.
 */
#include "stacks/StackController.h"

bool StackController::performBubbleDrop(const std::optional<QUuid> &, NoteStack *)
{
    return false;
}
void StackController::finishNoteBubbleMove(const QUuid &) {}
