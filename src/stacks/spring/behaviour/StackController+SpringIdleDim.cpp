#include "stacks/StackController.h"

// Skeleton: the anchor is not dimmed while idle yet.
void StackController::scheduleSpringIdleDim() {}
