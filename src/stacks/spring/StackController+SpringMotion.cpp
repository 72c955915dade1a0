#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"
#include "stacks/spring/SpringController.h"

// Skeleton: built by the motion step.
quint64 StackController::interruptSpringMotion(bool) { return ++springState().motionGeneration; }
void StackController::relayoutSpring(std::optional<Point>) {}
void StackController::settleSpringForInteraction() {}
void StackController::translateArrangedHomes(Point, Point) {}
void StackController::closeBubbleGap(Point, const ScreenInfo &) {}
