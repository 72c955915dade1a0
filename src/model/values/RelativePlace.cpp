#include "model/values/RelativePlace.h"

#include <algorithm>

namespace {

// The share of the room taken before the frame; no room, or an odd value, counts as none.
double relativePlaceFraction(double offset, double room)
{
    if (!(room > 0))
        return 0;
    const double fraction = offset / room;
    return fraction > 0 ? std::min(fraction, 1.0) : 0.0;
}

} // namespace

Point originKeepingRelativePlace(const Rect &frame, const Rect &from, const Rect &to)
{
    const double fx =
        relativePlaceFraction(frame.minX() - from.minX(), from.width() - frame.width());
    const double fy =
        relativePlaceFraction(frame.minY() - from.minY(), from.height() - frame.height());
    return {to.minX() + fx * std::max(0.0, to.width() - frame.width()),
            to.minY() + fy * std::max(0.0, to.height() - frame.height())};
}
