/*
 * Ties a countdown's stored keys to their members and limits, and settles the target once all keys
 * are read. The target starts as NaN, a mark that settleAfterReading replaces with the date the
 * card was added.
 */
#include "model/objects/cards/FloatingCountdown.h"

#include "model/objects/RetainedFloatingObject.h"

#include <cmath>
#include <limits>

namespace {

// The target is read before the card's "addedAt" is known; it is settled afterwards.
constexpr Date unreadTarget(std::numeric_limits<double>::quiet_NaN());

auto countdownDate()
{
    return [](Date date) {
        return FloatingCountdown::isReadableDate(date) ? std::optional(date) : std::nullopt;
    };
}

} // namespace

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingCountdown, RetainedFloatingObject::colorAndID<FloatingCountdown>(),
    retainedOptional("title", &FloatingCountdown::title),
    retainedMember("targetDate", &FloatingCountdown::targetDate, unreadTarget, countdownDate()),
    retainedMember("finishSound", &FloatingCountdown::finishSound, ReminderSound::none),
    retainedMember("showsSeconds", &FloatingCountdown::showsSeconds, true),
    retainedMember("addedAt", &FloatingCountdown::addedAt, &Date::now, countdownDate()),
    RetainedFloatingObject::scale<FloatingCountdown>(),
    RetainedFloatingObject::position<FloatingCountdown>(40, 60))

void FloatingCountdown::settleAfterReading()
{
    // NaN can only mean unread here, as countdownDate refuses it in stored dates. addedAt must
    // already be read; the card then shows as done instead of counting to a random instant.
    if (std::isnan(targetDate.secondsSinceReference()))
        targetDate = addedAt;
}

double FloatingCountdown::heldScale(double scale)
{
    // NaN would pass through std::clamp, so it is caught first.
    return std::isfinite(scale) ? std::clamp(scale, minimumScale, maximumScale) : 1;
}

bool FloatingCountdown::isReadableDate(Date date)
{
    const double seconds = date.secondsSinceReference();
    return std::isfinite(seconds) && std::abs(seconds) <= farthestDateSeconds;
}
