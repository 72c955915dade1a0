#pragma once

#include "model/values/Date.h"

#include <chrono>

// Time as the program reads it: a monotonic instant for intervals, which a change of the
// system clock never moves, and the wall time as a Date for stamps. Every delay, debounce and
// timeout reads one injected Clock, so tests drive time by hand.
class Clock
{
public:
    using Duration = std::chrono::nanoseconds;
    using Instant = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    virtual ~Clock() = default;

    virtual Instant monotonicNow() const = 0;
    // Like monotonicNow, but the time the machine spent suspended counts too: for idle limits
    // that must hold across a sleep.
    virtual Instant suspendAwareNow() const = 0;
    virtual Date now() const = 0;

    // A delay given in seconds, as the design states them ("0.2 s").
    static Duration seconds(double seconds);
    // The process's real clock.
    static const Clock &system();
};
