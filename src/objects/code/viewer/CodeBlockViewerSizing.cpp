/*
 * Pure geometry without state: a size is settled first, then an origin is worked out for it. The
 * sizing functions replace zero, negative and non-finite lengths before clamping, since std::clamp
 * would let NaN through. Both placements compute a raw origin and leave the final correction to
 * clampedOrigin.
 */
#include "objects/code/viewer/CodeBlockViewerSizing.h"

#include <algorithm>
#include <cmath>

namespace CodeBlockViewerSizing {

namespace {

Size heldToLimits(Size size)
{
    return {std::clamp(size.width, minimumSize.width, maximumSize.width),
            std::clamp(size.height, minimumSize.height, maximumSize.height)};
}

bool isUsable(double value)
{
    return std::isfinite(value) && value > 0;
}

double clampedAxis(double origin, double length, double frameMin, double frameMax)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids. For a frame from 0 to 1000 and a length of 1200 the bound would be -200; it becomes
    // 0, so the origin lands on frameMin.
    return std::clamp(origin, frameMin, std::max(frameMin, frameMax - length));
}

} // namespace

Size preferredContentSize(const std::optional<Size> &lastContentSize, double savedWidth,
                          double savedHeight)
{
    Size size = defaultSize;
    if (lastContentSize)
        size = *lastContentSize;
    else if (savedWidth > 0 && savedHeight > 0)
        size = {savedWidth, savedHeight};
    // An unusable last size goes straight to the default; the saved one is not tried.
    if (!isUsable(size.width) || !isUsable(size.height))
        return defaultSize;
    return heldToLimits(size);
}

Size largestSize(const std::optional<Rect> &visibleFrame)
{
    if (!visibleFrame || !isUsable(visibleFrame->width()) || !isUsable(visibleFrame->height()))
        return maximumSize;
    // The minimum wins over a small screen: a frame 500 wide gives 476, raised to 600.
    return heldToLimits(
        {visibleFrame->width() - screenMargin, visibleFrame->height() - screenMargin});
}

Size clampedSize(Size proposed, const std::optional<Rect> &visibleFrame)
{
    const Size largest = largestSize(visibleFrame);
    const double width = isUsable(proposed.width) ? proposed.width : defaultSize.width;
    const double height = isUsable(proposed.height) ? proposed.height : defaultSize.height;
    return {std::min(std::max(width, minimumSize.width), largest.width),
            std::min(std::max(height, minimumSize.height), largest.height)};
}

Point clampedOrigin(Point origin, Size size, const Rect &visibleFrame)
{
    const double x = std::isfinite(origin.x) ? origin.x : visibleFrame.midX() - size.width / 2;
    const double y = std::isfinite(origin.y) ? origin.y : visibleFrame.midY() - size.height / 2;
    return {clampedAxis(x, size.width, visibleFrame.minX(), visibleFrame.maxX()),
            clampedAxis(y, size.height, visibleFrame.minY(), visibleFrame.maxY())};
}

Point originBeside(const Rect &anchor, Size size, const Rect &visibleFrame)
{
    // With an anchor from 1000 to 1300, a frame from 0 to 1600 and a width of 885, the right side
    // would end at 1314 + 885 = 2199, so the left at 1000 - 885 - 14 = 101 is taken.
    const double right = anchor.maxX() + gapBesideNote;
    const double left = anchor.minX() - size.width - gapBesideNote;
    double x;
    if (right + size.width <= visibleFrame.maxX())
        x = right;
    else if (left >= visibleFrame.minX())
        x = left;
    else
        x = visibleFrame.maxX() - anchor.maxX() >= anchor.minX() - visibleFrame.minX() ? right
                                                                                      : left;
    return clampedOrigin({x, anchor.midY() - size.height / 2}, size, visibleFrame);
}

Point originCentredOn(const Rect &rect, Size size, const Rect &visibleFrame)
{
    return clampedOrigin({rect.midX() - size.width / 2, rect.midY() - size.height / 2}, size,
                         visibleFrame);
}

} // namespace CodeBlockViewerSizing
