#include "model/reminders/ReminderMinute.h"

#include <cmath>

std::optional<Date> reminderMinuteAtOrAfter(Date date)
{
    const double seconds = date.secondsSinceReference();
    if (!std::isfinite(seconds))
        return std::nullopt;
    // fmod is exact, so a date on a whole minute is never nudged by a rounding of seconds / 60;
    // its sign follows the date's, so before the reference date "up" is towards it.
    const double intoMinute = std::fmod(seconds, 60.0);
    const double minuteStart = seconds - intoMinute;
    return Date(intoMinute > 0 ? minuteStart + 60 : minuteStart);
}
