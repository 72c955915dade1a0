#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"

// Skeleton: the trail and the snap come next.
std::pair<Point, Point> StackController::springAnchorCorners(const ScreenInfo &) const
{
    return {};
}

void StackController::springColumnFollow(bool) {}
void StackController::springTrailStep(double) {}
void StackController::snapSpringAfterDrag() {}
void StackController::settleSpringColumn() {}
