/*
 * Takes every reading straight from the platform and keeps no state.
 */
#include "platform/time/SystemClock.h"

#include <time.h>

Clock::Instant SystemClock::monotonicNow() const
{
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

Clock::Instant SystemClock::suspendAwareNow() const
{
    timespec now{};
    // On Linux this also counts time suspended, which the steady clock leaves out.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return Instant(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

Date SystemClock::now() const
{
    return Date::now();
}
