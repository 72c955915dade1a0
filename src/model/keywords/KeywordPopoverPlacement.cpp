#include "model/keywords/KeywordPopoverPlacement.h"

#include <algorithm>

namespace KeywordPopoverPlacement {

namespace {

// Within [low, high - length], the low end winning when the span is too short.
double kept(double value, double length, double low, double high)
{
    return std::max(low, std::min(value, high - length));
}

} // namespace

Rect frame(const Rect &pill, const Size &size, const Rect &visible)
{
    double x = pill.midX() - size.width / 2;
    double y = pill.minY() - gap - size.height;
    if (y < visible.minY())
        y = pill.maxY() + gap;
    if (y + size.height > visible.maxY()) {
        // Room neither below nor above: beside the pill, which a second click must still find.
        y = pill.midY() - size.height / 2;
        const double left = pill.minX() - gap - size.width;
        x = pill.maxX() + gap + size.width <= visible.maxX() || left < visible.minX()
                ? pill.maxX() + gap
                : left;
    }
    return Rect(kept(x, size.width, visible.minX(), visible.maxX()),
                kept(y, size.height, visible.minY(), visible.maxY()), size.width, size.height);
}

} // namespace KeywordPopoverPlacement
