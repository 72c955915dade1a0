/*
 * Works out when a repeating reminder is due again. `next` turns the recurrence kind into one of
 * three methods: a fixed number of seconds, whole calendar days, or a search over weekdays.
 * `upcoming` calls it repeatedly, feeding each result back in as the new starting point. No state
 * is kept between calls, and a rule that cannot advance hands back a date no later than the one it
 * started from, which callers must take as the end.
 */
#include "model/reminders/ReminderOccurrences.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Unit = ReminderCalendar::Unit;

// Jumps straight to the first multiple of the step past `after`. With a step of 900 s, `from` at 0
// and `after` at 2000, the first try is 900; floor(1100 / 900) + 1 = 2 more steps give 2700.
Date fixedStep(double step, Date from, Date after)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps, before
    // the division below.
    if (!(step > 0))
        return from;
    Date next = from.addingSeconds(step);
    // When `next` equals `after` the floor is 0 and the + 1 still moves one step on, which keeps
    // the result strictly later.
    if (next <= after)
        next = next.addingSeconds((std::floor(after.secondsSince(next) / step) + 1) * step);
    return next;
}

Date atTimeOfDay(Date date, const std::optional<ReminderTimeOfDay> &timeOfDay,
                 const ReminderCalendar &calendar)
{
    // Both parts are needed here; with only one of them the date keeps its own time of day.
    if (!timeOfDay || !timeOfDay->hour || !timeOfDay->minute)
        return date;
    return calendar.settingTime(date, int(*timeOfDay->hour), int(*timeOfDay->minute), 0)
        .value_or(date);
}

Date everyDays(qint64 n, Date from, Date after, const ReminderCalendar &calendar,
               const std::optional<ReminderTimeOfDay> &timeOfDay)
{
    if (n < 1)
        return from;
    const std::optional<Date> day = calendar.adding(from, Unit::day, n);
    if (!day)
        return from;
    const Date first = atTimeOfDay(*day, timeOfDay, calendar);
    if (first > after)
        return first;
    const qint64 days = calendar.wholeDaysBetween(first, after).value_or(0);
    // `first` is occurrence 1, so this estimates the last occurrence not past `after`, and the
    // loop usually succeeds on its second try. With n = 2 and `after` on day 7, `first` is day 2,
    // days is 5 and k is 3: day 6 fails, then k = 4 gives day 8.
    qint64 k = std::max<qint64>(days / n, 0) + 1;
    for (int attempt = 0; attempt < 3; ++attempt, ++k) {
        qint64 offset = 0;
        if (__builtin_mul_overflow(k, n, &offset))
            break;
        // Counted from `from` each time, not from the last candidate, so a time of day shifted on
        // one day does not carry over to later ones.
        const std::optional<Date> later = calendar.adding(from, Unit::day, offset);
        if (!later)
            break;
        const Date candidate = atTimeOfDay(*later, timeOfDay, calendar);
        if (candidate > after)
            return candidate;
    }
    // Reached only when `first` is not later than `after`, so the caller sees a recurrence that
    // did not advance.
    return first;
}

} // namespace

namespace ReminderOccurrences {

Date next(const NoteReminderRecurrence &recurrence, Date from, Date after,
          const ReminderCalendar &calendar, const std::optional<ReminderTimeOfDay> &timeOfDay)
{
    switch (recurrence.kind) {
    case NoteReminderRecurrence::Kind::minutes:
        return fixedStep(double(recurrence.interval) * 60.0, from, after);
    case NoteReminderRecurrence::Kind::hours:
        return fixedStep(double(recurrence.interval) * 3600.0, from, after);
    case NoteReminderRecurrence::Kind::days:
        return everyDays(recurrence.interval, from, after, calendar, timeOfDay);
    case NoteReminderRecurrence::Kind::weekdays:
        break;
    }
    // The range check comes before the narrowing to int, otherwise a stored value such as
    // 4294967297 could turn into weekday 1.
    QSet<int> days;
    for (qint64 day : recurrence.weekdays)
        if (day >= 1 && day <= 7)
            days.insert(int(day));
    return nextOnWeekdays(days, from, after, calendar, timeOfDay);
}

Date nextOnWeekdays(const QSet<int> &weekdays, Date from, Date after,
                    const ReminderCalendar &calendar,
                    const std::optional<ReminderTimeOfDay> &timeOfDay)
{
    QList<int> valid;
    for (int day : weekdays)
        if (day >= 1 && day <= 7)
            valid.append(day);
    if (valid.isEmpty())
        return from;
    std::ranges::sort(valid);
    const ReminderCalendar::Fields fromFields = calendar.fields(from);
    // A given time of day with a missing part counts that part as 0, unlike `atTimeOfDay`, which
    // then ignores the time altogether.
    const int hour = timeOfDay ? int(timeOfDay->hour.value_or(0)) : fromFields.hour;
    const int minute = timeOfDay ? int(timeOfDay->minute.value_or(0)) : fromFields.minute;
    const Date start = after >= from ? after : from;
    const bool onTime =
        fromFields.hour == hour && fromFields.minute == minute && fromFields.second == 0;
    std::optional<Date> earliest;
    for (int weekday : valid) {
        std::optional<Date> candidate = calendar.nextTime(start, hour, minute, 0, weekday);
        if (!candidate)
            continue;
        // A reminder that just fired on its own time is not due again the same day.
        if (onTime && *candidate > from && calendar.isSameDay(*candidate, from))
            candidate = calendar.nextTime(*candidate, hour, minute, 0, weekday).value_or(*candidate);
        if (!earliest || *candidate < *earliest)
            earliest = candidate;
    }
    // With no match on any weekday, the result is seven days (604800 s) after the start, so it
    // still moves forward.
    return earliest.value_or(start.addingSeconds(604800));
}

QList<Date> upcoming(const NoteReminder &reminder, Date after, const ReminderCalendar &calendar)
{
    constexpr qsizetype most = 5;
    QList<Date> dates;
    if (reminder.nextFireDate > after)
        dates.append(reminder.nextFireDate);
    if (!reminder.recurrence)
        return dates;
    // Starts at the stored date even when that is long past, so that the listed dates follow from
    // it; those not later than `after` are stepped over without being added.
    Date cursor = reminder.nextFireDate;
    while (dates.size() < most) {
        // Asking for a date later than the cursor plus a millisecond keeps the cursor itself from
        // being returned as its own successor.
        const Date next = ReminderOccurrences::next(*reminder.recurrence, cursor,
                                                    cursor.addingSeconds(0.001), calendar,
                                                    reminder.recurrenceTimeOfDay);
        // Ends the loop for rules that do not advance, such as an interval of 0, for which `next`
        // returns the cursor.
        if (next <= cursor)
            return dates;
        cursor = next;
        if (next > after)
            dates.append(next);
    }
    return dates;
}

} // namespace ReminderOccurrences
