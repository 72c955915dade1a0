#pragma once

#include "model/values/Date.h"

#include <QtCore/QtGlobal>
#include <optional>

// What a countdown shows at an instant: the time left split into days, hours, minutes and
// seconds (rounded down), or done from the instant the target is reached. Always derived from
// the target and the clock, never counted down, so a late refresh never drifts.
struct CountdownDisplay
{
    struct TimeLeft
    {
        qint64 days = 0;
        qint64 hours = 0;
        qint64 minutes = 0;
        qint64 seconds = 0;

        bool operator==(const TimeLeft &) const = default;
    };

    // None once the target is reached.
    std::optional<TimeLeft> running;

    bool operator==(const CountdownDisplay &) const = default;
    bool isDone() const { return !running; }

    static CountdownDisplay done() { return {}; }
    static CountdownDisplay runningFor(qint64 days, qint64 hours, qint64 minutes, qint64 seconds)
    {
        return {TimeLeft{days, hours, minutes, seconds}};
    }

    // Anything from just above 0 s to the target counts as running, even with all parts 0.
    static CountdownDisplay forTarget(Date target, Date now);
    // The minutes rounded up, seconds 0: a display without a seconds column reaches 0 minutes
    // only in the last second.
    CountdownDisplay roundedUpToMinute() const;
    // What a card shows: the seconds column, or the minutes rounded up.
    static CountdownDisplay shown(Date target, Date now, bool showsSeconds);
    // Seconds until a live display must be refreshed: a minute once done, 0.1 s with seconds
    // shown, else 1 s.
    double tickCadence(bool showsSeconds) const;
};
