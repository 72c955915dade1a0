/*
 * Answers the window-order, frame-animation and confirm-glow calls of a stack drag with empty
 * bodies, so they change neither the stack nor its windows.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::suppressMemberOrderFront(NoteStack &, const QList<QUuid> &) {}
void StackController::releaseMemberOrderFrontSuppression(NoteStack &) {}
void StackController::cancelStackFrameAnimations(NoteStack &) {}
void StackController::raiseDraggedStack(NoteStack &) {}
void StackController::scheduleDragZOrderRefresh(NoteStack &, bool) {}
void StackController::clearConfirmGlow(NoteStack &) {}
