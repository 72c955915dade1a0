/*
 * Calls off a pending Clean Up fold; the clean-up call itself changes nothing, and no free
 * placements are offered.
 */
#include "stacks/StackController.h"

#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"

// Skeleton: Clean Up comes next.
void StackController::cleanUpBubbles() {}

QList<SpringColumnSlot> StackController::freeBubblePlacements()
{
    return {};
}

void StackController::cancelCleanUpFold()
{
    SpringController &spring = springState();
    spring.pendingCleanUpFold.cancel();
    // Besides cancelling the scheduled work, the raised number lets anything that kept the earlier
    // one tell that its fold is out of date.
    ++spring.pendingCleanUpFoldGeneration;
}
