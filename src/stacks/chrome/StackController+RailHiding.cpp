/*
 * Scheduling, cancelling and finishing a rail hide all return at once, leaving the stack, its rail
 * and the hide generation as they were.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "widgets/stackrail/StackActionRailPanel.h"

void StackController::scheduleActionRailHide(NoteStack &) {}
void StackController::cancelActionRailHide(NoteStack &) {}
void StackController::finishActionRailHide(const QPointer<StackController> &,
                                           const QPointer<StackActionRailPanel> &,
                                           const QPointer<NoteStack> &, quint64)
{}
