/*
 * Both questions about the Spring answer false while its controller has not been made. A dragged
 * fan bubble gets its wanted point back unchanged.
 */
#include "stacks/StackController.h"

#include "stacks/spring/SpringController.h"

// Skeleton: what the fan bubble asks of the bubbles comes next.
bool StackController::isSpringFormed() const
{
    const SpringController *spring = springStateIfMade();
    return spring && spring->exists();
}

bool StackController::springIncludesFan() const
{
    const SpringController *spring = springStateIfMade();
    return spring && spring->includesFan;
}

void StackController::moveBubblesOffFanBubble() {}
Point StackController::clampDraggedFanBubble(Point wanted, Point) const { return wanted; }
void StackController::showFanBubbleMenu(FanBubbleView &) {}
void StackController::reconfigureBubbleViews() {}
// An entry also counts towards the corner slot at which displaceOffscreenBubbles starts; an
// existing one is overwritten.
void StackController::setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin)
{
    if (origin)
        bubbles.displacedBubbleHomes.insert(panel, *origin);
    else
        bubbles.displacedBubbleHomes.remove(panel);
}
