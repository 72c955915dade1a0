#include "stacks/StackController.h"

// Skeleton: the tour's hooks come next.
void StackController::prepareSpringMouseoverStep(std::function<void()> completion)
{
    if (completion)
        completion();
}

void StackController::tuckSpringIntoRevealPill() {}

void StackController::setSpringRevealHintTourEmphasis(bool) {}

void StackController::restoreSpringFromTour() {}
