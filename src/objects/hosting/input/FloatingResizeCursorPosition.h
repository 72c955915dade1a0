#pragma once

#include "model/values/Geometry.h"

#include <Qt>

// The direction of a resize handle, counter-clockwise from right in 45° steps (y up).
enum class FloatingResizeCursorPosition {
    right,
    topRight,
    top,
    topLeft,
    left,
    bottomLeft,
    bottom,
    bottomRight,
};

namespace FloatingResizeCursor {

// The resize cursor for a handle in that direction (both ways).
Qt::CursorShape shape(FloatingResizeCursorPosition position);
// The direction of a point seen from a centre; flipped when y grows downward. A vector of at
// most 0.001 on both axes is bottomRight.
FloatingResizeCursorPosition fromVector(bool flipped, Point point, Point centre);

} // namespace FloatingResizeCursor
