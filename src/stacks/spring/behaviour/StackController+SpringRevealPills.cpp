/*
 * Gives callers a reveal spot and pill upkeep that do nothing yet: the spot comes back
 * default-made whatever is passed in, and the other calls leave all state untouched.
 */
#include "stacks/StackController.h"

#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"

// Skeleton: the reveal pills come next.
SpringRevealSpot StackController::springRevealSpot(bool, const ScreenInfo &, double, double) const
{
    return {};
}

void StackController::rebuildSpringRevealSpots() {}
void StackController::syncSpringRevealHintPanels() {}
void StackController::updateSpringRevealHintVisibility(bool) {}
void StackController::removeSpringRevealHintPanels() {}
void StackController::springPillSizePreferenceDidChange() {}
