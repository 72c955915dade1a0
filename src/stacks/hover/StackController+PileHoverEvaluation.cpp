/*
 * Hover evaluation, the exit sweep and the catcher refit leave all state unchanged.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::evaluateMemberHover(Point) {}
void StackController::sweepMemberHoverExit(const QList<NoteStack *> &, Point) {}
void StackController::refitCatchersOnApproach(NoteStack &) {}
