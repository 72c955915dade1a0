/*
 * Judges speed between consecutive samples and times how long it stays low; a fast or out-of-order
 * sample restarts that timing.
 */
#include "windows/titlecontrols/RailHoverIntentGate.h"

#include <cmath>

bool RailHoverIntentGate::sample(Point point, double time, double maxSpeed, double settleTime)
{
    if (!isFinite(point) || !std::isfinite(time)) {
        reset();
        return false;
    }
    if (!enteredAt) {
        enteredAt = settledAt = previousTime = time;
        previousPoint = point;
        return false;
    }
    const std::optional<double> oldTime = previousTime;
    const bool slow = previousPoint && previousTime && time > *previousTime &&
                      std::hypot(point.x - previousPoint->x, point.y - previousPoint->y) /
                              (time - *previousTime) <=
                          maxSpeed;
    previousPoint = point;
    previousTime = time;
    if (time < *enteredAt || !slow) {
        settledAt.reset();
        return false;
    }
    // The slow stretch counts from the previous sample: after a fast one at 1.0 s, a slow one at
    // 1.25 s already gives 0.25 s.
    if (!settledAt)
        settledAt = oldTime;
    return time - *settledAt >= settleTime;
}
