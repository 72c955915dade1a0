#include "stacks/StackController.h"

// Skeleton: replaced by arranging and saved layouts.
void StackController::arrangeVisibleNotes() {}
void StackController::saveCurrentLayout(const QString &) {}
void StackController::applySavedLayout(const QUuid &) {}
QList<StackServices::SavedLayout> StackController::savedLayouts() const { return {}; }
