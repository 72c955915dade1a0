/*
 * Works out how fast the grid scrolls by itself for a pointer position and how far one frame takes
 * it. The trigger lines decide scrollVelocity, whose result goes into nextScrollOffset together
 * with the time from frameStep. Nothing is kept between calls, so the caller holds the last stamp
 * and the offset.
 */
#include "library/cards/MarqueeAutoScroll.h"

#include <algorithm>
#include <cmath>

namespace {

double marqueeAutoScrollSpeedPast(double distance)
{
    using namespace MarqueeAutoScroll;
    double t = distance / rampLength;
    // Written as a negation so that an undefined ratio also becomes 0. At 53 points past the line
    // t is 0.5 and the speed 180 + 720 * 0.5 = 540.
    if (!(t > 0))
        t = 0;
    t = std::min(t, 1.0);
    return minSpeed + (maxSpeed - minSpeed) * t;
}

} // namespace

namespace MarqueeAutoScroll {

double topTriggerLine(const Rect &viewport, double topChromeInset)
{
    return viewport.minY() + topChromeInset + band;
}

double bottomTriggerLine(const Rect &viewport)
{
    return viewport.maxY() - band;
}

double scrollVelocity(const Rect &viewport, Point pointer, double topChromeInset)
{
    if (!(viewport.height() > 0))
        return 0;
    const double top = topTriggerLine(viewport, topChromeInset);
    if (pointer.y < top)
        return -marqueeAutoScrollSpeedPast(top - pointer.y);
    const double bottom = bottomTriggerLine(viewport);
    if (pointer.y > bottom)
        return marqueeAutoScrollSpeedPast(pointer.y - bottom);
    return 0;
}

double frameStep(std::optional<double> previousStamp, double stamp)
{
    if (!previousStamp)
        return firstStep;
    // After a stall of half a second the step is still 1/15 s, which at 900 points per second is a
    // move of 60.
    return std::clamp(stamp - *previousStamp, shortestStep, longestStep);
}

double nextScrollOffset(double offset, double velocity, double step, double largestOffset)
{
    double next = offset + velocity * step;
    if (!(next > 0))
        next = 0;
    // A negative largest offset counts as 0, so content without room to scroll stays at the top.
    return std::min(next, std::max(largestOffset, 0.0));
}

} // namespace MarqueeAutoScroll
