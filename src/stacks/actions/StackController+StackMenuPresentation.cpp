/*
 * These bodies are empty: calling them shows no menu and changes nothing.
 */
#include "stacks/StackController.h"

void StackController::popUpStackMenu(QMenu &, QWidget *, const std::optional<QUuid> &) {}
void StackController::restoreStackAfterMenu(NoteStack *) {}
void StackController::showPeekedMemberMenu(const QUuid &) {}
