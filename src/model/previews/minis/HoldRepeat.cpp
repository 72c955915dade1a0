/*
 * Sorts a held button into a repeat pace, names the control to report for each repetition and
 * gives the waits between them. No state is kept: the caller counts the repetitions and passes the
 * count in.
 */
#include "model/previews/minis/HoldRepeat.h"

#include <algorithm>

namespace HoldRepeat {

using Kind = FanObjectControl::Kind;

std::optional<HoldRepeatKind> kindOf(const HeldButton &button)
{
    // This return must come first: std::get below throws for a TallyStep.
    if (std::holds_alternative<TallyStep>(button))
        return HoldRepeatKind::tally;
    switch (std::get<FanObjectControl>(button).kind) {
    case Kind::clickerDecrease:
    case Kind::clickerIncrease:
        return HoldRepeatKind::clicker;
    case Kind::progressDecrease:
    case Kind::progressIncrease:
        return HoldRepeatKind::progress;
    default:
        return std::nullopt;
    }
}

std::optional<FanObjectControl> repeatControlFor(const FanObjectControl &held)
{
    switch (held.kind) {
    case Kind::clickerDecrease:
        // Both directions share one repeat kind, and the flag tells them apart: false for
        // decrease, true for increase.
        return FanObjectControl::repeat(Kind::clickerRepeat, false);
    case Kind::clickerIncrease:
        return FanObjectControl::repeat(Kind::clickerRepeat, true);
    case Kind::progressDecrease:
        return FanObjectControl::repeat(Kind::progressRepeat, false);
    case Kind::progressIncrease:
        return FanObjectControl::repeat(Kind::progressRepeat, true);
    default:
        return std::nullopt;
    }
}

double initialDelaySeconds(HoldRepeatKind kind)
{
    return kind == HoldRepeatKind::progress ? 29.0 / 60.0 : 0.4;
}

double intervalSeconds(HoldRepeatKind kind, qint64 count)
{
    switch (kind) {
    case HoldRepeatKind::tally:
        return 0.08;
    case HoldRepeatKind::clicker:
        // 0.1355 s after the first, 0.0045 s less each time, down to 0.05 s from the 20th.
        return 0.14 - 0.09 * std::min(double(std::max<qint64>(count, 0)) / 20.0, 1.0);
    case HoldRepeatKind::progress:
        // Repetitions 1 to 23 are each followed by the slower wait, so the faster gear starts at
        // the 24th, about 1.9 s after the first.
        return count < 24 ? 1.0 / 12.0 : 1.0 / 24.0;
    }
    return 0.08;
}

} // namespace HoldRepeat
