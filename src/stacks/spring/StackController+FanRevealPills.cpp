#include "stacks/StackController.h"

// Skeleton: the reveal pills come next.
void StackController::syncFanRevealHintPanels() {}
void StackController::updateFanRevealPillVisibility(bool) {}
void StackController::refreshFanRevealPillColors() {}
void StackController::removeFanRevealHintPanels() {}
void StackController::fanRevealPillAccessibilityPress(SpringRevealHintPanel &) {}
