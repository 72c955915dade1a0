/*
 * Computes where a flight stands from its start time, duration and two frames alone, so a late or
 * skipped tick does not shift the path. The part from `progress` goes to `frameAt` uneased, as the
 * easing is applied there.
 */
#include "model/stacks/hover/MemberHoverFlightMath.h"

#include "model/stacks/StackValues.h"

#include <algorithm>

namespace MemberHoverFlightMath {

namespace {

constexpr double memberLiftSeconds = 0.14;
constexpr double compressedMemberLiftSeconds = 0.24;
constexpr double memberLowerSeconds = 0.18;
constexpr double compressedMemberLowerSeconds = 0.22;

double easedOut(double progress)
{
    const double remaining = 1 - progress;
    // Fast at first and slowing towards the end: at 0.5 the remainder is 0.5 cubed, 0.125, so
    // 0.875 of the way is done.
    return 1 - remaining * remaining * remaining;
}

double between(double from, double to, double eased)
{
    return from + (to - from) * eased;
}

} // namespace

double liftSeconds(bool compressed)
{
    return compressed ? compressedMemberLiftSeconds : memberLiftSeconds;
}

double lowerSeconds(bool compressed)
{
    return compressed ? compressedMemberLowerSeconds : memberLowerSeconds;
}

double progress(const StackMemberHoverFrameFlight &flight, double now)
{
    // A zero duration gives NaN at the very start and infinity after it, which the upper limit
    // turns into 1, a finished flight.
    const double part = (now - flight.startedAt) / flight.duration;
    // NaN fails every comparison: it counts as not started.
    if (!(part > 0))
        return 0;
    return std::min(part, 1.0);
}

Rect frameAt(const StackMemberHoverFrameFlight &flight, double progress)
{
    const double eased = easedOut(progress);
    const Rect &from = flight.startFrame;
    const Rect &to = flight.targetFrame;
    return {between(from.minX(), to.minX(), eased), between(from.minY(), to.minY(), eased),
            between(from.width(), to.width(), eased), between(from.height(), to.height(), eased)};
}

bool isOverdue(const StackMemberHoverFrameFlight &flight, double now)
{
    // A flight of 0.14 s started at 10 is overdue only after 10.39.
    return now > flight.startedAt + flight.duration + overdueGrace;
}

} // namespace MemberHoverFlightMath
