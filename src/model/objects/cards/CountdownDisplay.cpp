/*
 * Splits the gap between a target and a given clock reading into days, hours, minutes and seconds.
 * The minute-rounded form is rebuilt from the split parts, so both forms come from the same
 * reading.
 */
#include "model/objects/cards/CountdownDisplay.h"

#include <cmath>

namespace {

// About 101,000 years: beyond it a difference of dates means nothing and would overflow.
constexpr double longestCountdownSeconds = 3.2e12;

CountdownDisplay splitCountdownSeconds(qint64 total)
{
    return CountdownDisplay::runningFor(total / 86'400, total % 86'400 / 3'600, total % 3'600 / 60,
                                        total % 60);
}

} // namespace

CountdownDisplay CountdownDisplay::forTarget(Date target, Date now)
{
    const double interval = target.secondsSince(now);
    if (!(interval > 0)) // NaN too
        return done();
    // The cap comes before the cast, because converting an infinite or too large double to qint64
    // is undefined.
    return splitCountdownSeconds(qint64(std::floor(std::min(interval, longestCountdownSeconds))));
}

CountdownDisplay CountdownDisplay::roundedUpToMinute() const
{
    if (!running)
        return done();
    const qint64 total =
        running->days * 86'400 + running->hours * 3'600 + running->minutes * 60 + running->seconds;
    // 61 s gives (61 + 59) / 60 * 60 = 120, two minutes; an exact 60 stays 60.
    return splitCountdownSeconds((total + 59) / 60 * 60);
}

CountdownDisplay CountdownDisplay::shown(Date target, Date now, bool showsSeconds)
{
    const CountdownDisplay exact = forTarget(target, now);
    return showsSeconds ? exact : exact.roundedUpToMinute();
}

double CountdownDisplay::tickCadence(bool showsSeconds) const
{
    if (!running)
        return 60;
    return showsSeconds ? 0.1 : 1;
}
