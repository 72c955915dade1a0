#include "stacks/StackController.h"

#include "model/values/Geometry.h"

// Skeleton: the reveal poll comes next; nothing tucks the Spring into a pill of its own yet, so
// a wait for one is over at once.
void StackController::startSpringRevealMonitoring() {}
void StackController::stopSpringRevealMonitoring() {}

std::optional<Rect> StackController::activeSpringRevealScreenFrame() const
{
    return std::nullopt;
}

void StackController::springRevealTick() {}
void StackController::revealSpringAtSpot(const SpringRevealSpot &) {}
void StackController::moveRevealedSpring(const SpringRevealSpot &) {}
void StackController::revealSpringFromPill(SpringRevealHintPanel &) {}

void StackController::waitForSpringPillHandOff(int, std::function<void()> completion)
{
    if (completion)
        completion();
}
