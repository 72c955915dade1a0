/*
 * Answers a drop's questions with constants: no drop can be committed and the capacity count is 0.
 * The other three methods do nothing.
 */
#include "stacks/StackController.h"

void StackController::commitNoteDrop(const QUuid &, const QUuid &, StackGlowPanel *, const Rect &)
{}

void StackController::addDroppedNote(const QUuid &, NoteStack &, StackGlowPanel *, const Rect &) {}

bool StackController::canCommitDrop(const QUuid &, const QUuid &) const
{
    return false;
}

int StackController::stackCapacityCount(const NoteStack &) const
{
    return 0;
}

void StackController::showStackCapacityNotice(NoteStack &, int) {}
