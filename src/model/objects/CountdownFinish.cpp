/*
 * Works out a countdown's end from its retained JSON, trying "targetDate" first and "addedAt"
 * second, both under the same range check.
 */
#include "model/objects/CountdownFinish.h"

#include "model/objects/FloatingCountdown.h"

#include <cmath>

namespace {

// Applies in both directions from the reference date: 3.2e12 seconds at 31,557,600 a year are
// about 101,400 years.
constexpr double farthestTargetSeconds = 3.2e12;

std::optional<Date> readCountdownDate(const QJsonObject &object, QLatin1StringView key)
{
    const auto date = Json<Date>::read(object.value(key));
    // The finite check is needed beside the range check, because NaN > limit is false and would
    // pass.
    if (!date || !std::isfinite(date->secondsSinceReference()) ||
        std::abs(date->secondsSinceReference()) > farthestTargetSeconds)
        return std::nullopt;
    return *date;
}

} // namespace

std::optional<CountdownFinish> CountdownFinish::of(const FloatingCountdown &countdown)
{
    const QJsonObject &stored = countdown.retained.asRead;
    std::optional<Date> target = readCountdownDate(stored, QLatin1StringView("targetDate"));
    if (!target)
        target = readCountdownDate(stored, QLatin1StringView("addedAt"));
    if (!target)
        return std::nullopt;
    const auto sound = Json<ReminderSound>::read(stored.value(QLatin1StringView("finishSound")));
    return CountdownFinish{*target, sound.value_or(ReminderSound::none)};
}
