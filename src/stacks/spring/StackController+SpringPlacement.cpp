/*
 * Answers for a placement drag as if none were under way: no member is being placed, an update is
 * not taken up, and the end has no snap point. Cancelling and restoring homes therefore change
 * nothing.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

// Skeleton: the placement drag comes next.
bool StackController::isPlacingSpringBubble(const SpringMemberRef &) const
{
    return false;
}

void StackController::cancelSpringBubblePlacement() {}

bool StackController::updateSpringBubblePlacement(const SpringMemberRef &, Point)
{
    return false;
}

std::optional<Point> StackController::springPlacementEndSnap(const SpringMemberRef &, Point) const
{
    return std::nullopt;
}

void StackController::restoreSpringPlacementHomes(const SpringBubblePlacementDrag &) {}
