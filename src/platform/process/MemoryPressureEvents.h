#pragma once

// What the system reported about its memory in one event: running short (warning), or nearly
// out (critical). Both may be set; neither means the event carries no pressure.
struct MemoryPressureEvents
{
    bool warning = false;
    bool critical = false;
    bool operator==(const MemoryPressureEvents &) const = default;
};
