#pragma once

#include "platform/time/Clock.h"

// The machine's steady clock and wall clock.
class SystemClock final : public Clock
{
public:
    Instant monotonicNow() const override;
    // CLOCK_BOOTTIME.
    Instant suspendAwareNow() const override;
    Date now() const override;
};
