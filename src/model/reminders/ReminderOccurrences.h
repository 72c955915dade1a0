#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <optional>

class ReminderCalendar;
struct NoteReminder;
struct NoteReminderRecurrence;
struct ReminderTimeOfDay;

// When a repeating reminder fires next. Fixed intervals catch up in closed form, days in at
// most three calendar steps and weekdays in one search a day, so a reminder missed for months
// advances at once. A result not later than `after` (often `from` itself) ends the recurrence.
namespace ReminderOccurrences {

// The next occurrence counted from `from`, strictly later than `after` where the rule allows.
// Days and weekdays fire at `timeOfDay` when given.
Date next(const NoteReminderRecurrence &recurrence, Date from, Date after,
          const ReminderCalendar &calendar, const std::optional<ReminderTimeOfDay> &timeOfDay);
// The weekdays case; without a time of day `from`'s hour and minute.
Date nextOnWeekdays(const QSet<int> &weekdays, Date from, Date after,
                    const ReminderCalendar &calendar,
                    const std::optional<ReminderTimeOfDay> &timeOfDay);
// The reminder's next (at most) five firings later than `after`, ascending.
QList<Date> upcoming(const NoteReminder &reminder, Date after, const ReminderCalendar &calendar);

} // namespace ReminderOccurrences
