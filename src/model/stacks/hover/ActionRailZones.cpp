/*
 * Two separate pieces of geometry for a drawn rail: whether rail and pointer both press against
 * the outer side of its screen, and the rectangle around it that counts as near.
 */
#include "model/stacks/hover/ActionRailZones.h"

namespace ActionRailZones {

bool isAtOuterScreenEdge(const Rect &railFrame, bool onLeft, const Rect &railScreenFrame,
                         const QList<ScreenInfo> &screens, Point pointer)
{
    const double edge = onLeft ? railScreenFrame.minX() : railScreenFrame.maxX();
    // Rail and pointer must both be within the tolerance: with a left edge at 0 and the rail at 1,
    // a pointer at 1.5 is pressed, one at 2 is not.
    const bool pressed =
        onLeft ? railFrame.minX() <= edge + edgeTolerance && pointer.x <= edge + edgeTolerance
               : railFrame.maxX() >= edge - edgeTolerance && pointer.x >= edge - edgeTolerance;
    if (!pressed)
        return false;
    // Another display beyond the edge makes it a way across, not an edge.
    const Point probe{onLeft ? edge - probeBeyondEdge : edge + probeBeyondEdge, pointer.y};
    for (const ScreenInfo &screen : screens) {
        if (screen.frame != railScreenFrame && screen.frame.contains(probe))
            return false;
    }
    return true;
}

Rect hoverZone(const Rect &railFrame, bool onLeft)
{
    // A 40 by 100 rail at (100, 200) on the left first becomes (93, 192), 47 by 116; the margin
    // then makes it (79, 178), 75 by 144.
    const Rect reach{onLeft ? railFrame.x() - outwardReach : railFrame.x(),
                     railFrame.y() - verticalReach, railFrame.width() + outwardReach,
                     railFrame.height() + 2 * verticalReach};
    return reach.insetBy(-zoneMargin, -zoneMargin);
}

} // namespace ActionRailZones
