/*
 * Finds which of eight directions a point lies in from a centre, and gives the Qt cursor for a
 * direction. Opposite directions share one two-headed cursor.
 */
#include "objects/hosting/input/FloatingResizeCursorPosition.h"

#include <cmath>
#include <numbers>

namespace FloatingResizeCursor {

Qt::CursorShape shape(FloatingResizeCursorPosition position)
{
    switch (position) {
    case FloatingResizeCursorPosition::right:
    case FloatingResizeCursorPosition::left:
        return Qt::SizeHorCursor;
    case FloatingResizeCursorPosition::top:
    case FloatingResizeCursorPosition::bottom:
        return Qt::SizeVerCursor;
    case FloatingResizeCursorPosition::topRight:
    case FloatingResizeCursorPosition::bottomLeft:
        return Qt::SizeBDiagCursor;
    case FloatingResizeCursorPosition::topLeft:
    case FloatingResizeCursorPosition::bottomRight:
        return Qt::SizeFDiagCursor;
    }
    return Qt::SizeFDiagCursor;
}

FloatingResizeCursorPosition fromVector(bool flipped, Point point, Point centre)
{
    const double dx = point.x - centre.x;
    double dy = point.y - centre.y;
    if (std::abs(dx) <= 0.001 && std::abs(dy) <= 0.001)
        return FloatingResizeCursorPosition::bottomRight;
    if (flipped)
        dy = -dy;
    // std::round rounds halves away from zero.
    const int k = int(std::round(std::atan2(dy, dx) / (std::numbers::pi / 4)));
    return static_cast<FloatingResizeCursorPosition>((k + 8) % 8);
}

} // namespace FloatingResizeCursor
