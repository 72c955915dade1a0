/*
 * Tests whether the pointer is at the panel, its tooltip or a spot's trigger, and whether it is
 * getting closer.
 */
#include "model/fan/FanRevealPointer.h"

#include <algorithm>

namespace FanRevealPointer {

bool engages(Point point, const Rect &panelFrame, const std::optional<Rect> &tooltipFrame,
             const QList<SpringRevealSpot> &spots)
{
    if (panelFrame.insetBy(-engageMargin, -engageMargin).contains(point))
        return true;
    if (tooltipFrame && tooltipFrame->contains(point))
        return true;
    return std::ranges::any_of(spots, [point](const SpringRevealSpot &spot) {
        return spot.trigger.contains(point);
    });
}

bool approaches(std::optional<double> previousDistance, double distance)
{
    // Without an earlier distance there is nothing to compare, so the answer is false. A drop of
    // exactly approachStep does not count.
    return previousDistance && distance < *previousDistance - approachStep;
}

} // namespace FanRevealPointer
