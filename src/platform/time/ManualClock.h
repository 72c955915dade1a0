#pragma once

#include "platform/time/Clock.h"

// A clock that moves only when told to.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(Date wallTime = Date(0));

    Instant monotonicNow() const override { return m_monotonic; }
    Date now() const override { return m_wallTime; }

    // Moves both clocks forward.
    void advance(Duration by);
    // Sets the wall time alone, as a change of the system clock does.
    void setWallTime(Date wallTime) { m_wallTime = wallTime; }

private:
    Instant m_monotonic;
    Date m_wallTime;
};
