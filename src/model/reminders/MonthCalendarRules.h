#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <optional>

class ReminderCalendar;

// The month calendar's rules, free of any view: the month a date lies in, the whole weeks of
// days shown for a month, paging by months, picking a day while keeping the time of day, and
// how each day reads (in the month, today, past, chosen). A computation the calendar cannot
// do falls back quietly: to the date itself, to no change, or to a skipped day.
namespace MonthCalendarRules {

// The first moment of the month holding `date`; the date itself when that cannot be formed.
Date startOfMonth(Date date, const ReminderCalendar &calendar);
// Where the weeks of a month start: 0 for the calendar's first weekday.
int leadingDays(Date monthStart, const ReminderCalendar &calendar);
// The days shown for the month of `displayedMonth`: whole weeks from the calendar's first
// weekday, as many as the month needs (four to six), each day at its first moment.
QList<Date> gridDays(Date displayedMonth, const ReminderCalendar &calendar);
// The start of the month `months` away; none when the calendar cannot give it.
std::optional<Date> shiftedMonth(Date displayedMonth, int months, const ReminderCalendar &calendar);
// `selection` moved to the day of `day`, keeping its hour, minute and second; none when the
// calendar cannot form it.
std::optional<Date> selecting(Date day, Date selection, const ReminderCalendar &calendar);
// Short weekday names, Sunday first, rotated to start on the calendar's first weekday.
QList<QString> rotatedWeekdaySymbols(const QList<QString> &sundayFirst,
                                     const ReminderCalendar &calendar);

struct DayLook
{
    bool inMonth = false;
    bool today = false;
    bool selected = false;
    bool past = false;
    // A past day is shown but cannot be chosen.
    bool choosable() const { return !past; }
};
DayLook look(Date day, Date displayedMonth, Date selection, Date now,
             const ReminderCalendar &calendar);

} // namespace MonthCalendarRules
