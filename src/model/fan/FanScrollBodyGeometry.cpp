/*
 * Stateless arithmetic that turns a scroll position into edge fades and a pixel-aligned content
 * position.
 */
#include "model/fan/FanScrollBodyGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A band too short to divide by fades with the hidden points themselves.
double bandAmount(double hidden, double bandHeight)
{
    const double amount = bandHeight < 1 ? hidden : hidden / bandHeight;
    return std::clamp(amount, 0.0, 1.0);
}

} // namespace

namespace FanScrollBodyGeometry {

double topBandHeight(double fade)
{
    return topBandShare * fade;
}

Amounts amounts(double offset, double maxScroll, double fade)
{
    // With a fade of 40 the top band is 28 high, so an offset of 16 leaves 14 points hidden and a
    // top amount of 0.5. Inside the dead zone the result is negative and clamps to 0.
    const double above = offset - deadZone;
    const double below = maxScroll - offset - deadZone;
    return {bandAmount(above, topBandHeight(fade)), bandAmount(below, fade)};
}

double snappedToPixels(double value, double displayScale)
{
    const double scale = std::max(displayScale, 1.0);
    return std::round(value * scale) / scale;
}

double contentTop(double offset, double overscroll, double displayScale)
{
    return snappedToPixels(overscroll - offset, displayScale);
}

double syncTarget(double offset, double maxScroll, bool followsBottom)
{
    // maxScroll must not be negative, because std::clamp needs ordered bounds.
    return followsBottom ? maxScroll : std::clamp(offset, 0.0, maxScroll);
}

} // namespace FanScrollBodyGeometry
