/*
 * Tests a bubble's origin by the centre of its footprint against the visible frames, and replaces
 * it only when no frame holds that centre. The replacement starts from the screen under the
 * pointer and takes its left or right bottom corner, as the caller's setting names it.
 */
#include "model/stacks/BubbleOrigin.h"

#include "model/stacks/BubbleGeometry.h"

#include <cmath>

using namespace BubbleGeometry;

namespace {

Point bubbleCenter(Point origin)
{
    return {origin.x + centerOffset, origin.y + centerOffset};
}

} // namespace

std::optional<ScreenInfo> screenContainingBubble(const ScreenLayout &screens, Point origin)
{
    const Point center = bubbleCenter(origin);
    for (const ScreenInfo &screen : screens.screens) {
        if (screen.visibleFrame.contains(center))
            return screen;
    }
    return std::nullopt;
}

Point validBubbleOrigin(const ScreenLayout &screens, Point origin, FanBubbleCorner corner)
{
    if (screenContainingBubble(screens, origin))
        return origin;
    const std::optional<ScreenInfo> screen = screens.screenUnderPointer();
    const Rect visible = screen ? screen->visibleFrame : Rect(0, 0, 800, 600);
    const double x = corner == FanBubbleCorner::BottomRight
                         ? visible.maxX() - screenMargin - footprint
                         : visible.minX() + screenMargin;
    return {x, visible.minY() + screenMargin};
}

std::optional<Point> usableRememberedOrigin(const std::optional<Point> &origin)
{
    constexpr double reach = 1'000'000;
    // Finiteness is tested first because NaN fails both comparisons and would pass as in range;
    // exactly a million is still accepted.
    if (!origin || !isFinite(*origin) || std::abs(origin->x) > reach ||
        std::abs(origin->y) > reach)
        return std::nullopt;
    return origin;
}
