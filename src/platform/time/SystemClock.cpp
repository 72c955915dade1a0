#include "platform/time/SystemClock.h"

Clock::Instant SystemClock::monotonicNow() const
{
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

Date SystemClock::now() const
{
    return Date::now();
}
