/*
 * The proposed bubble origin comes back unchanged, whatever the second point is.
 */
#include "stacks/StackController.h"

Point StackController::clampBubbleOriginToScreen(Point proposed, Point) const
{
    return proposed;
}
