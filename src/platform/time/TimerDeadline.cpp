/*
 * Fixes both due times once, at construction; later calls only compare them with the clock.
 */
#include "platform/time/TimerDeadline.h"

#include <algorithm>

TimerDeadline::TimerDeadline(const Clock &clock, Clock::Duration delay)
{
    const Clock::Duration wait = std::max(delay, Clock::Duration::zero());
    m_monotonicDue = clock.monotonicNow() + wait;
    m_wallDue = clock.now().addingSeconds(std::chrono::duration<double>(wait).count());
    m_followsWallClock = wait > longestStep;
}

Clock::Duration TimerDeadline::remaining(const Clock &clock) const
{
    Clock::Duration left = m_monotonicDue - clock.monotonicNow();
    // For a wait of three hours, one hour awake and one asleep leave two on the monotonic clock
    // but one by wall time, so one remains.
    if (m_followsWallClock)
        left = std::min(left, Clock::seconds(m_wallDue.secondsSince(clock.now())));
    return std::max(left, Clock::Duration::zero());
}

Clock::Duration TimerDeadline::nextStep(const Clock &clock) const
{
    return std::min(remaining(clock), longestStep);
}
