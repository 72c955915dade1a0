#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

class QLocale;
class ReminderCalendar;

// What a time-of-day field does to the date it edits, free of any view: how typed text is
// kept to digits, how it is read back into the date, the AM/PM switch and the arrow steps.
// Only the time of day changes, never the day, except where a value is kept inside today.
namespace TimeStepperRules {

// At most four digits, with ":" before the last two once there are three ("930" → "9:30",
// "9:30 AM" → "9:30", "12345" → "12:34").
QString sanitizedText(QStringView text);

// The date the typed text sets: its hour and minute on the day of `time`, seconds 0. None
// when the text is no time of day, the calendar cannot form the date, or `clampToToday` is
// set and the date does not lie on the day of `now`.
std::optional<Date> committed(QStringView text, Date time, bool clampToToday, Date now,
                              const ReminderCalendar &calendar, const QLocale &locale);

// The other half of the day at the same wall time; none when the calendar cannot form it.
std::optional<Date> meridiemToggled(Date time, const ReminderCalendar &calendar);

// `time` moved by `seconds`. Unclamped it wraps around midnight within its day, seconds 0;
// clamped it stops at 00:00 and 23:59 of the day of `now`.
Date stepped(Date time, qint64 seconds, bool clampToToday, Date now,
             const ReminderCalendar &calendar);

} // namespace TimeStepperRules
