#pragma once

#include "platform/time/Clock.h"

// A clock that moves only when told to. The wall time is kept as where it was last set plus
// the whole time moved since, so many small steps land exactly where one large step would.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(Date wallTime = Date(0));

    Instant monotonicNow() const override { return m_monotonic; }
    Instant suspendAwareNow() const override { return m_suspendAware; }
    Date now() const override;

    // Moves every clock forward.
    void advance(Duration by);
    // A sleep of the machine: the wall and suspend-aware clocks move, the monotonic one not.
    void sleep(Duration by);
    // Sets the wall time alone, as a change of the system clock does.
    void setWallTime(Date wallTime)
    {
        m_wallSet = wallTime;
        m_wallMoved = Duration::zero();
    }

private:
    Instant m_monotonic;
    Instant m_suspendAware;
    Date m_wallSet;
    Duration m_wallMoved{};
};
