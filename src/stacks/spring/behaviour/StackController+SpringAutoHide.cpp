#include "stacks/StackController.h"

// Skeleton: auto-hide comes next.
void StackController::startSpringAutoHideTimer() {}
void StackController::springAutoHideTick() {}
