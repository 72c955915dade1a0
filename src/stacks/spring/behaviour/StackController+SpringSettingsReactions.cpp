#include "stacks/StackController.h"

// Skeleton: the reactions to the Spring's settings come next.
void StackController::springSidePreferenceDidChange() {}
void StackController::springAutoHidePreferenceDidChange() {}
