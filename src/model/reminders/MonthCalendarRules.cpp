/*
 * Computes what a month calendar shows and what a click on it means, with all date arithmetic left
 * to the ReminderCalendar passed in. A grid is built by finding the month's start, stepping back
 * to the first weekday and then filling whole weeks. The functions keep no state, so one call
 * needs no other before it; locale and time zone come in through the calendar.
 */
#include "model/reminders/MonthCalendarRules.h"

#include "model/reminders/ReminderCalendar.h"

namespace MonthCalendarRules {

namespace {

constexpr int daysPerWeek = 7;
constexpr qint64 fallbackMonthLength = 30;

// Days from this month's start to the next one's, so leap years need no table. The fallback keeps
// a grid possible when the calendar fails.
qint64 monthLength(Date monthStart, const ReminderCalendar &calendar)
{
    const std::optional<Date> next =
        calendar.adding(monthStart, ReminderCalendar::Unit::month, 1);
    if (!next)
        return fallbackMonthLength;
    return calendar.wholeDaysBetween(monthStart, *next).value_or(fallbackMonthLength);
}

bool isSameMonth(Date a, Date b, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields first = calendar.fields(a);
    const ReminderCalendar::Fields second = calendar.fields(b);
    return first.year == second.year && first.month == second.month;
}

} // namespace

Date startOfMonth(Date date, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields fields = calendar.fields(date);
    return calendar.date(fields.year, fields.month, 1).value_or(date);
}

int leadingDays(Date monthStart, const ReminderCalendar &calendar)
{
    // Adding a week before the remainder keeps it from going negative: a Sunday (1) in a week that
    // starts on Monday (2) gives (1 - 2 + 7) % 7 = 6.
    return (calendar.weekday(monthStart) - calendar.firstWeekday() + daysPerWeek) % daysPerWeek;
}

QList<Date> gridDays(Date displayedMonth, const ReminderCalendar &calendar)
{
    const Date monthStart = startOfMonth(displayedMonth, calendar);
    const int leading = leadingDays(monthStart, calendar);
    const std::optional<Date> gridStart =
        calendar.adding(monthStart, ReminderCalendar::Unit::day, -leading);
    if (!gridStart)
        return {};
    const qint64 shown = leading + monthLength(monthStart, calendar);
    // Rounds up to whole weeks: 6 leading days and 31 in the month make 37, so 7 * (43 / 7) = 42
    // cells.
    const qint64 cells = daysPerWeek * ((shown + daysPerWeek - 1) / daysPerWeek);
    QList<Date> days;
    days.reserve(cells);
    // Each day is counted from the grid's start, not from the day before, so one failed step or a
    // midnight skipped by a clock change does not carry over to later days.
    for (qint64 offset = 0; offset < cells; ++offset)
        if (const auto day = calendar.adding(*gridStart, ReminderCalendar::Unit::day, offset))
            days.append(*day);
    return days;
}

std::optional<Date> shiftedMonth(Date displayedMonth, int months, const ReminderCalendar &calendar)
{
    const std::optional<Date> moved =
        calendar.adding(displayedMonth, ReminderCalendar::Unit::month, months);
    if (!moved)
        return std::nullopt;
    // Adding months can land on a shorter month's last day (31 January plus one gives the end of
    // February), so the result is brought back to the first.
    return startOfMonth(*moved, calendar);
}

std::optional<Date> selecting(Date day, Date selection, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields picked = calendar.fields(day);
    const ReminderCalendar::Fields time = calendar.fields(selection);
    return calendar.date(picked.year, picked.month, picked.day, time.hour, time.minute,
                         time.second);
}

QList<QString> rotatedWeekdaySymbols(const QList<QString> &sundayFirst,
                                     const ReminderCalendar &calendar)
{
    const qsizetype first = calendar.firstWeekday() - 1;
    // Sunday first needs no rotation, and a list too short to cut at this place is returned as it
    // is. With Monday first the cut is at 1, which moves Sunday to the end.
    if (first <= 0 || first >= sundayFirst.size())
        return sundayFirst;
    return sundayFirst.mid(first) + sundayFirst.first(first);
}

DayLook look(Date day, Date displayedMonth, Date selection, Date now,
             const ReminderCalendar &calendar)
{
    DayLook shown;
    shown.inMonth = isSameMonth(day, displayedMonth, calendar);
    shown.today = calendar.isSameDay(day, now);
    shown.selected = calendar.isSameDay(day, selection);
    // Compared with the start of today, so an hour already gone today does not make the day past.
    shown.past = !shown.today && day < calendar.startOfDay(now);
    return shown;
}

} // namespace MonthCalendarRules
