#include "model/fan/FanRevealPointer.h"

#include "model/bubbles/SpringPillGeometry.h"

#include <algorithm>
#include <cmath>

namespace FanRevealPointer {

double distance(Point point, const Rect &rect)
{
    const double dx = std::max({rect.minX() - point.x, point.x - rect.maxX(), 0.0});
    const double dy = std::max({rect.minY() - point.y, point.y - rect.maxY(), 0.0});
    return std::hypot(dx, dy);
}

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
    return previousDistance && distance < *previousDistance - approachStep;
}

bool isFarFromEveryPill(Point point, const QList<SpringRevealSpot> &spots)
{
    return std::ranges::all_of(spots, [point](const SpringRevealSpot &spot) {
        return distance(point, spot.zone) >= SpringPillGeometry::glowReach;
    });
}

} // namespace FanRevealPointer
