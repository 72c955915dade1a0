#include "stacks/StackController.h"

#include "platform/time/FrameTicker.h"
#include "stacks/spring/SpringController.h"

// Skeleton: dragging the anchor comes next; it stays where the user dropped it, and the stacks
// file keeps the place.
Point StackController::clampSpringAnchor(Point proposed) const
{
    return proposed;
}

void StackController::dragSpring(std::optional<Point>) {}

void StackController::endSpringDrag()
{
    scheduleStackPersistence();
}

void StackController::cancelSpringDragSettle()
{
    SpringController &spring = springState();
    spring.dragSettleWork.cancel();
    ++spring.dragSettleGeneration;
}

void StackController::stopSpringDragTimers()
{
    SpringController &spring = springState();
    if (spring.dragTicker)
        spring.dragTicker->stop();
    spring.dragLastAnchor.reset();
}
