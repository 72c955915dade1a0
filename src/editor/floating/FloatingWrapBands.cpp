/*
 * Pure geometry on clamped values: band() turns an object's rectangle into the strip that text
 * avoids, and the other functions compare such strips and give the widths and heights around them.
 */
#include "editor/floating/FloatingWrapBands.h"

#include <cmath>

namespace FloatingWrapBands {

namespace {

// Doubled, rounded half away from zero, halved.
double halfPoint(double value)
{
    return std::round(value * 2) / 2;
}

bool halfPointEqual(const Rect &a, const Rect &b)
{
    return halfPoint(a.minX()) == halfPoint(b.minX()) &&
           halfPoint(a.minY()) == halfPoint(b.minY()) &&
           halfPoint(a.width()) == halfPoint(b.width()) &&
           halfPoint(a.height()) == halfPoint(b.height());
}

} // namespace

double clamped(double value)
{
    // std::clamp would hand a NaN back, as comparisons with it are false.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

Rect clamped(const Rect &frame)
{
    return {clamped(frame.x()), clamped(frame.y()), clamped(frame.width()),
            clamped(frame.height())};
}

double layoutWidth(double containerWidth, double boundsWidth, double insetWidth)
{
    if (containerWidth > minimumLayoutWidth)
        return containerWidth;
    return std::max(boundsWidth - 2 * insetWidth, minimumLayoutWidth);
}

Rect band(const Rect &wrapRect, Size inset, double layoutWidth)
{
    const Rect rect = clamped(wrapRect).standardized().offsetBy(-inset.width, -inset.height);
    const double leftRoom = rect.minX();
    const double rightRoom = layoutWidth - rect.maxX();
    double x = 0;
    double width = layoutWidth;
    if (std::max(leftRoom, rightRoom) >= minimumFreeSide) {
        // With a width of 600 and no inset, an object from 400 to 500 has 400 free on the left and
        // 100 on the right, so its band runs from 392 to 600. One from 260 to 360 has 260 against
        // 240, too small a lead, so its band runs from 0 to 368.
        if (leftRoom > rightRoom + leftSideAdvantage) {
            x = std::max(0.0, rect.minX() - gap);
            width = std::max(0.0, layoutWidth - x);
        } else {
            width = std::max(0.0, rect.maxX() + gap);
        }
    }
    // An object from 20 to 120 gets a band from 0 with height 128.
    const double top = rect.minY() < topReach ? 0 : rect.minY();
    return {x, top, width, std::max(0.0, rect.maxY() + gap - top)};
}

bool bandsEqual(const QList<Rect> &a, const QList<Rect> &b)
{
    return std::ranges::equal(a, b, halfPointEqual);
}

double requiredContentHeight(double textBottom, double lowestObjectBottom)
{
    return clamped(std::max(clamped(textBottom), clamped(lowestObjectBottom)) + contentMargin);
}

} // namespace FloatingWrapBands
