#include "stacks/StackController.h"

// Skeleton: replaced by the arrangement undo.
void StackController::captureArrangeSnapshot(const QSet<QUuid> &, const ScreenInfo &) {}
void StackController::removeEscapeMonitor() {}
bool StackController::hasArrangementSnapshot() const { return false; }
void StackController::restorePreviousLayout() {}
