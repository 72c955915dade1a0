/*
 * Measures a tally's capsule and finds the button or number under a point. width() and zones() add
 * up the same margins and gaps, so a change to one needs the same change in the other; both depend
 * on the count, whose digits set the number's width.
 */
#include "editor/inline/TallyGeometry.h"

#include "editor/inline/HalfOpenRect.h"
#include "editor/inline/InlinePointText.h"

#include <algorithm>
#include <cmath>

namespace TallyGeometry {

QFont numberFont(double points)
{
    return InlinePointText::font(std::max(points * 0.86, 10.0), QFont::Medium);
}

QFont signFont(double points)
{
    return InlinePointText::font(std::max(points * 0.72, 9.0), QFont::DemiBold);
}

double buttonWidth(double points)
{
    return std::ceil(std::max(points * 0.72, 9.0)) + 2;
}

double numberWidth(qint64 count, double points)
{
    return std::ceil(InlinePointText::width(QString::number(count), numberFont(points))) + 14;
}

double width(qint64 count, double points)
{
    return 6 + buttonWidth(points) + 5 + numberWidth(count, points) + 5 + buttonWidth(points) + 4;
}

Zones zones(qint64 count, double points, double height)
{
    const double button = buttonWidth(points);
    const double number = numberWidth(count, points);
    // At 16 points a button is 14 wide: the minus zone runs from 2 to 24 and the number starts at
    // 25. The plus zone ends exactly at width().
    const double numberLeft = 6 + button + 5;
    const double plusLeft = numberLeft + number + 5;
    return Zones{QRectF(6 - 4, 0, button + 8, height), QRectF(numberLeft, 0, number, height),
                 QRectF(plusLeft - 4, 0, button + 8, height)};
}

std::optional<Zone> zoneAt(const Zones &zones, const QPointF &local)
{
    // The zones leave 1 point free on either side of the number, where nothing is hit.
    if (halfOpenContains(zones.minus, local))
        return Zone::Minus;
    if (halfOpenContains(zones.number, local))
        return Zone::Number;
    if (halfOpenContains(zones.plus, local))
        return Zone::Plus;
    return std::nullopt;
}

} // namespace TallyGeometry
