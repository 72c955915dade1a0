/*
 * Filters measured heights and remembers the last one accepted, against which the next is
 * compared. faceSwitched clears that height and arms a one-time flag, which the next accepted
 * measurement uses up.
 */
#include "model/popover/PopoverMeasuredHeight.h"

#include <cmath>
#include <utility>

std::optional<PopoverMeasuredHeight::Application>
PopoverMeasuredHeight::measuredHeightChanged(double height, PopoverPanelMode measured,
                                             PopoverPanelMode current, bool reduceMotion)
{
    if (measured != current || !std::isfinite(height) || height <= minimumHeight)
        return std::nullopt;
    const double h = std::ceil(height);
    bool animate = false;
    if (!animatedHeight) {
        // The exchange runs before the reduce-motion test, so the flag is spent even when no
        // animation results.
        animate = std::exchange(animateNextFaceMeasurement, false) && !reduceMotion;
    } else if (reduceMotion) {
        animateNextFaceMeasurement = false;
    } else {
        const double change = std::abs(*animatedHeight - h);
        if (change <= ignoredChange)
            return std::nullopt;
        // From 100, a height of 106 jumps because the change equals the limit, while 107 animates.
        animate = change > jumpLimit;
    }
    animatedHeight = h;
    return Application{h, animate};
}

void PopoverMeasuredHeight::faceSwitched()
{
    animatedHeight.reset();
    animateNextFaceMeasurement = true;
}
