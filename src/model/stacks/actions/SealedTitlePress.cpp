/*
 * Hit-tests a sealed note's title badges by arithmetic on the window's size.
 */
#include "model/stacks/actions/SealedTitlePress.h"

#include "model/values/Geometry.h"

#include <algorithm>

namespace SealedTitlePress {

namespace {

// The row's trailing margin, which takes no press.
constexpr double sealedBadgeRowMargin = 10;

} // namespace

bool hitsBadges(QPointF windowPoint, Size windowSize, double badgeRowWidth, bool badgesOnLeft)
{
    if (windowPoint.y() > bandHeight)
        return false;
    const double width = windowSize.width;
    // A row 90 wide reaches 80 points: with badges on the right of a 300-wide window, presses from
    // x 220 on count. The limits keep the reach between zero and the window's width.
    const double reach = std::min(std::max(badgeRowWidth - sealedBadgeRowMargin, 0.0), width);
    return badgesOnLeft ? windowPoint.x() <= reach : windowPoint.x() >= width - reach;
}

} // namespace SealedTitlePress
