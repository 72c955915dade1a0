#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Tells a pointer that stops near an action rail from one that passes it by: the pointer has to
// stay slower than a speed limit for a settle time before hover intent is confirmed. Fed with
// polled samples of the pointer and the monotonic clock; any non-finite sample empties it.
struct ActionRailHoverIntentGate
{
    // The limits of the note's title-controls rail; the stack action rail uses 700 and 0.08.
    static constexpr double noteRailMaxSpeed = 850;
    static constexpr double noteRailSettleTime = 0.035;
    static constexpr double pollInterval = 0.04;

    std::optional<Point> previousPoint;
    std::optional<double> previousTime;
    std::optional<double> enteredAt;
    std::optional<double> settledAt;

    bool operator==(const ActionRailHoverIntentGate &) const = default;

    void reset();
    bool isEmpty() const { return !enteredAt.has_value(); }
    // Takes one sample (seconds, points per second) and returns whether hover intent holds.
    // The first sample of an empty gate only seeds it; the slow run that confirms is taken to
    // begin at the previous sample.
    bool sample(Point point, double time, double maxSpeed, double settleTime);
};
