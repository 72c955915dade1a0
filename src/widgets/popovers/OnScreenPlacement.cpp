/*
 * Picks the screen for an anchor point and shifts a window's origin just far enough to fit that
 * screen's available area.
 */
#include "widgets/popovers/OnScreenPlacement.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>
#include <limits>

namespace {

QScreen *screenNearest(QPoint point)
{
    if (QScreen *holding = QGuiApplication::screenAt(point))
        return holding;
    QScreen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        // Clamping gives the nearest point of the screen on this axis, so dx is 0 when the point
        // lies within its span. Equal distances keep the screen listed first.
        const qint64 dx = point.x() - std::clamp(point.x(), area.left(), area.right());
        const qint64 dy = point.y() - std::clamp(point.y(), area.top(), area.bottom());
        if (const qint64 distance = dx * dx + dy * dy; distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

} // namespace

namespace OnScreenPlacement {

QPoint clampedInto(const QRect &area, QPoint origin, QSize size)
{
    // In an area from 0 to 1920, a 400 wide window has its last left edge at 1520. For a 2500 wide
    // one the maximum yields 0 instead of -580, keeping std::clamp's bounds in order.
    const int right = std::max(area.left(), area.left() + area.width() - size.width());
    const int bottom = std::max(area.top(), area.top() + area.height() - size.height());
    return {std::clamp(origin.x(), area.left(), right), std::clamp(origin.y(), area.top(), bottom)};
}

QPoint keptOnScreenOf(QPoint anchor, QPoint origin, QSize size)
{
    const QScreen *screen = screenNearest(anchor);
    return screen ? clampedInto(screen->availableGeometry(), origin, size) : origin;
}

} // namespace OnScreenPlacement
