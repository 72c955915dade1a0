#include "stacks/StackController.h"

void StackController::actionSortByTitle(const QAction &) {}
void StackController::actionSortByTitleDescending(const QAction &) {}
void StackController::actionSortByRecent(const QAction &) {}
void StackController::relayoutPileAfterReorder(NoteStack &) {}
