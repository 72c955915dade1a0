/*
 * Lets the tour go on by running its completion at once; the calls that start or prepare a Spring
 * change nothing.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

void StackController::startSpringWithFan(const SpringMemberRef &) {}
void StackController::startSpringWithBubble(const SpringMemberRef &) {}
// The completion runs before this returns, so a caller must have its own state ready first. An
// empty function is skipped, since calling one would throw.
void StackController::dockBubbleForTour(const SpringMemberRef &, std::function<void()> completion)
{
    if (completion)
        completion();
}
void StackController::scheduleSpringAutoFormation(double) {}
void StackController::prepareSpringForTour() {}
