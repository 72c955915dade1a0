#pragma once

#include "model/previews/fan/FanObjectControl.h"

#include <optional>
#include <variant>

// A held step button of a card body: a mini's control, or one direction of a tally capsule.
struct TallyStep
{
    bool increase = false;

    bool operator==(const TallyStep &) const = default;
};
using HeldButton = std::variant<FanObjectControl, TallyStep>;

// How fast a held step button repeats: a tally evenly, a clicker ever faster, a progress bar in
// two gears.
enum class HoldRepeatKind { tally, clicker, progress };

namespace HoldRepeat {

// None for a button that does not repeat while held.
std::optional<HoldRepeatKind> kindOf(const HeldButton &button);
// The control a mini reports for each repetition of a held step control; none for a control
// that does not repeat.
std::optional<FanObjectControl> repeatControlFor(const FanObjectControl &held);

// From the press to the first repetition.
double initialDelaySeconds(HoldRepeatKind kind);
// From repetition `count` (1 for the first) to the next one.
double intervalSeconds(HoldRepeatKind kind, qint64 count);

} // namespace HoldRepeat
