#pragma once

#include "platform/time/Clock.h"

// The machine's steady clock and wall clock.
class SystemClock final : public Clock
{
public:
    Instant monotonicNow() const override;
    Date now() const override;
};
