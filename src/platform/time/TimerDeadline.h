#pragma once

#include "platform/time/Clock.h"

// When scheduled work falls due. A Qt timer holds at most about 24.8 days, and the
// monotonic clock stands still while the machine sleeps, so a wait is armed in steps of at most
// `longestStep`, each ending with a fresh reading of the clocks. A wait longer than one step is
// a date in the calendar (a reminder, a countdown): it falls due at the earlier of its monotonic
// instant and its wall time, so neither time asleep nor a clock set back holds it up. A shorter
// wait (a debounce, a timeout) is an interval and reads the monotonic clock alone, so a change
// of the system clock never cuts it short.
class TimerDeadline
{
public:
    static constexpr Clock::Duration longestStep = std::chrono::hours(1);

    TimerDeadline(const Clock &clock, Clock::Duration delay);

    // Zero once due.
    Clock::Duration remaining(const Clock &clock) const;
    // What the timer is armed for next: the remaining wait, at most one step.
    Clock::Duration nextStep(const Clock &clock) const;

private:
    Clock::Instant m_monotonicDue;
    Date m_wallDue;
    bool m_followsWallClock;
};
