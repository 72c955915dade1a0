#include "stacks/StackController.h"

#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"

// Skeleton: the hover reveal comes next; a Spring that would wait for it shows its anchor where
// it stands.
void StackController::setSpringRevealedByHover(bool, double) {}
void StackController::scheduleSpringRevealHide() {}

void StackController::enableSpringRevealOnHover()
{
    placeSpringForRevealOnHover();
}

void StackController::adoptSpringRevealOnHoverPreference()
{
    placeSpringForRevealOnHover();
}

void StackController::disableSpringRevealOnHover() {}

void StackController::placeSpringForRevealOnHover()
{
    SpringController &spring = springState();
    if (!spring.panel)
        return;
    spring.panel->setAlpha(1);
    spring.panel->orderFront();
}
