#include "model/bubbles/RevealSpotGeometry.h"

#include "model/bubbles/SpringPillGeometry.h"
#include "model/stacks/BubbleGeometry.h"

#include <algorithm>

namespace RevealSpotGeometry {

namespace {

// A visible frame this far above the full frame's bottom leaves room for a Dock.
constexpr double dockThreshold = 12;
constexpr double edgeInset = 10;
// A base-length pill starts this much lower than one centred on the bubble.
constexpr double pillDrop = 11.5;
// The trigger runs this far past the pill's inner side, and as far beyond its ends.
constexpr double triggerReach = 8;
constexpr double triggerMargin = 10;

} // namespace

Rect usableArea(const ScreenInfo &screen)
{
    const Rect &visible = screen.visibleFrame;
    const Rect &frame = screen.frame;
    if (visible.minY() - frame.minY() <= dockThreshold)
        return visible;
    return Rect(visible.minX(), frame.minY(), visible.width(), visible.maxY() - frame.minY());
}

Point edgeOrigin(const Rect &area, bool leftSide, double y)
{
    const double x =
        leftSide ? area.minX() + edgeInset : area.maxX() - BubbleGeometry::footprint - edgeInset;
    return {x, y};
}

Point bottomCornerOrigin(const Rect &area, bool leftSide)
{
    return edgeOrigin(area, leftSide, area.minY() + edgeInset);
}

double pillBottomBeside(double bubbleY, double pillScale)
{
    return bubbleY + BubbleGeometry::centerOffset - SpringPillGeometry::zoneLength / 2 * pillScale -
           pillDrop;
}

PillArea pillArea(const Rect &area, bool leftSide, double zoneBottom, double pillScale,
                  double lengthFactor)
{
    const double thickness = SpringPillGeometry::zoneThickness * pillScale;
    const double length = SpringPillGeometry::zoneLength * pillScale * lengthFactor;
    const Rect zone(leftSide ? area.minX() + thickness : area.maxX() - 2 * thickness, zoneBottom,
                    thickness, length);
    const double reach = triggerReach * pillScale;
    const double margin = triggerMargin * pillScale;
    const Rect trigger(leftSide ? area.minX() : zone.x() - reach, zone.y() - margin,
                       2 * thickness + reach, length + 2 * margin);
    return {zone, trigger};
}

double heightFraction(const Rect &area, double originY)
{
    const double span = std::max(area.height() - BubbleGeometry::footprint, 1.0);
    return std::clamp((originY - area.minY()) / span, 0.0, 1.0);
}

SpringRevealSpot springSpot(const ScreenInfo &screen, bool rightEdge, double fraction,
                            double pillScale, double lengthFactor)
{
    const Rect area = usableArea(screen);
    const double span = std::max(area.height() - BubbleGeometry::footprint, 1.0);
    const Point corner =
        edgeOrigin(area, !rightEdge, area.minY() + std::clamp(fraction, 0.0, 1.0) * span);
    const double thickness = SpringPillGeometry::zoneThickness * pillScale;
    const double length = SpringPillGeometry::zoneLength * pillScale * lengthFactor;
    // Near the area's top or bottom the pill stops one thickness short of the end.
    const double bottom =
        std::min(area.maxY() - thickness - length,
                 std::max(area.minY() + thickness, pillBottomBeside(corner.y, pillScale)));
    const PillArea pill = pillArea(area, !rightEdge, bottom, pillScale, lengthFactor);
    return {corner, pill.zone, pill.trigger, screen.frame};
}

} // namespace RevealSpotGeometry
