/*
 * Decides from successive samples whether the pointer has settled. The first sample starts the
 * clock; each later one yields a speed from the distance to its predecessor, and a sample that is
 * too fast, or whose time has not advanced, ends the slow run.
 */
#include "model/chrome/ActionRailHoverIntentGate.h"

#include <cmath>

void ActionRailHoverIntentGate::reset()
{
    *this = {};
}

bool ActionRailHoverIntentGate::sample(Point point, double time, double maxSpeed,
                                       double settleTime)
{
    if (!isFinite(point) || !std::isfinite(time)) {
        reset();
        return false;
    }
    if (!enteredAt) {
        enteredAt = time;
        settledAt = time;
        previousTime = time;
        previousPoint = point;
        return false;
    }

    const std::optional<double> lastTime = previousTime;
    bool isSlow = false;
    if (previousPoint && lastTime && time > *lastTime) {
        const double distance =
            std::hypot(point.x - previousPoint->x, point.y - previousPoint->y);
        isSlow = distance / (time - *lastTime) <= maxSpeed;
    }
    previousPoint = point;
    previousTime = time;

    if (time < *enteredAt || !isSlow) {
        settledAt.reset();
        return false;
    }
    // The slow step began at the previous sample, so with samples at 0.04 and 0.08 s the run
    // already lasts 0.04 s, enough for a settle time of 0.035.
    if (!settledAt)
        settledAt = lastTime;
    return time - *settledAt >= settleTime;
}
