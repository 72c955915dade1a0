/*
 * Tests whether geometry values are usable numbers and replaces those that are not.
 */
#include "model/values/Geometry.h"

#include <cmath>

bool isFinite(Point p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool isFinite(Size s)
{
    return std::isfinite(s.width) && std::isfinite(s.height);
}

bool isFinite(const Rect &r)
{
    return isFinite(r.origin) && isFinite(r.size);
}

Rect rectOrWindowFrame(const Rect &rect, const Rect &windowFrame)
{
    const auto usable = [](const Rect &r) {
        // A negative size counts as unusable too, although Rect can hold one.
        return isFinite(r) && r.size.width > 0 && r.size.height > 0;
    };
    if (usable(rect))
        return rect;
    if (usable(windowFrame))
        return windowFrame;
    return {100, 100, 320, 240};
}

double clampOutsideCoordinate(double value)
{
    constexpr double limit = 1'000'000.0;
    // NaN would pass through std::clamp unchanged, so it is replaced first; infinities become the
    // limits.
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, -limit, limit);
}
