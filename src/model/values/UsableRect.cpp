/*
 * Checks rectangles before layout or a window uses their numbers.
 */
#include "model/values/UsableRect.h"

#include <cmath>

std::optional<Rect> usableRect(const Rect &rect)
{
    if (!isFinite(rect) || !(rect.size.width > 0))
        return std::nullopt;
    return rect;
}

bool isUsableWindowFrame(const Rect &frame)
{
    constexpr double bound = 1'000'000;
    // The bounds are exclusive, and the origin may be negative: x = −500 passes.
    return isFinite(frame) && frame.width() > 0 && frame.height() > 0 &&
           std::abs(frame.x()) < bound && std::abs(frame.y()) < bound && frame.width() < bound &&
           frame.height() < bound;
}
