/*
 * Tucks, fades and collapses leave the note's window as it stands, and both cancels answer false,
 * having nothing to stop.
 */
#include "stacks/StackController.h"

void StackController::tuckNoteWindowIntoBubble(const QUuid &, QWidget &, bool) {}
bool StackController::cancelBubbleTuck(const QUuid &)
{
    return false;
}
void StackController::fadeNoteWindowIntoBubble(const QUuid &, QWidget &) {}
void StackController::finishNoteCollapseToBubble(const QUuid &, QWidget &) {}
bool StackController::cancelNoteCloseFade(const QUuid &)
{
    return false;
}
