/*
 * Works out a single offset for a whole pile, so its frames keep their arrangement. The first
 * screen in list order that the pile touches counts as its source; only when it touches none is
 * the pile pushed into the fallback's visible frame.
 */
#include "stacks/displays/PileDisplayTranslation.h"

#include "model/values/RelativePlace.h"
#include "model/values/ScreenLayout.h"
#include "stacks/displays/SameDisplay.h"

#include <algorithm>
#include <cmath>

namespace {

// The move that keeps `low`..`high` inside `minimum`..`maximum`, the low edge winning when the
// span is longer than the room.
double shiftInside(double low, double high, double minimum, double maximum)
{
    // With room 0..200, a span 50..250 shifts by -50. A span 10..260 is too long: -60 would put
    // its low edge at -50, so the result becomes -10 and the high end sticks out.
    double shift = 0;
    if (high > maximum)
        shift = maximum - high;
    if (low + shift < minimum)
        shift = minimum - low;
    return shift;
}

} // namespace

namespace PileDisplayTranslation {

Point translation(const Rect &pile, const QList<ScreenInfo> &screens, const ScreenInfo *target,
                  const std::optional<ScreenInfo> &fallback)
{
    if (!fallback)
        return {};
    const auto source = std::ranges::find_if(screens, [&pile](const ScreenInfo &screen) {
        return screen.visibleFrame.intersects(pile);
    });
    if (source != screens.cend()) {
        if (!target || isSameDisplay(*source, *target))
            return {};
        const Point origin =
            ::originKeepingRelativePlace(pile, source->visibleFrame, target->visibleFrame);
        return {origin.x - pile.minX(), origin.y - pile.minY()};
    }
    const Rect &room = fallback->visibleFrame;
    return {shiftInside(pile.minX(), pile.maxX(), room.minX(), room.maxX()),
            shiftInside(pile.minY(), pile.maxY(), room.minY(), room.maxY())};
}

} // namespace PileDisplayTranslation
