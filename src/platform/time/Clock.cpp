/*
 * Rounds delays in seconds to whole nanoseconds and keeps one system clock, made on first use.
 */
#include "platform/time/Clock.h"

#include "platform/time/SystemClock.h"

Clock::Duration Clock::seconds(double seconds)
{
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

const Clock &Clock::system()
{
    static const SystemClock clock;
    return clock;
}
