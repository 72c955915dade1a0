#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Hover intent: the pointer has slowed down and stayed slow for a moment. A pointer that only
// passes by quickly never confirms.
struct RailHoverIntentGate
{
    std::optional<Point> previousPoint;
    std::optional<double> previousTime;
    std::optional<double> enteredAt;
    std::optional<double> settledAt;

    void reset() { *this = {}; }
    bool isEmpty() const { return !enteredAt.has_value(); }
    // Feeds one sample (seconds of the monotonic clock); true once the pointer has moved at
    // most `maxSpeed` points per second for `settleTime` seconds.
    bool sample(Point point, double time, double maxSpeed, double settleTime);
};
