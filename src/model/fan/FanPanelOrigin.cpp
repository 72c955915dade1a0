/*
 * Converts an origin between screen coordinates and an offset from a visible frame. The two
 * directions undo each other up to rounding, and both refuse a result that is not finite.
 */
#include "model/fan/FanPanelOrigin.h"

namespace FanPanelOrigin {

namespace {

std::optional<Point> finiteFanOrigin(Point point)
{
    return isFinite(point) ? std::optional(point) : std::nullopt;
}

} // namespace

QString displayKey(quint32 displayNumber)
{
    return QString::number(displayNumber);
}

std::optional<Point> relativeToVisibleFrame(Point origin, const Rect &visibleFrame)
{
    return finiteFanOrigin({origin.x - visibleFrame.minX(), origin.y - visibleFrame.minY()});
}

std::optional<Point> onVisibleFrame(Point stored, const Rect &visibleFrame)
{
    return finiteFanOrigin({stored.x + visibleFrame.minX(), stored.y + visibleFrame.minY()});
}

} // namespace FanPanelOrigin
