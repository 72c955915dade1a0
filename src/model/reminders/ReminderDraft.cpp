/*
 * Holds the choices of a reminder editor and turns them into a fire date and repetition. A fresh
 * draft gets default times; editing lays a stored reminder over them and records its schedule
 * together with a snapshot of the controls. Resolving returns that recorded schedule while the
 * controls still match and its date is ahead, and otherwise works one out from the current mode.
 * Overloads without `now` and a calendar fill in the current ones and forward.
 */
#include "model/reminders/ReminderDraft.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <algorithm>

namespace {

constexpr double secondsPerDay = 86400.0;

NoteReminderRecurrence::Kind recurrenceKind(ReminderDraft::TimeUnit unit)
{
    switch (unit) {
    case ReminderDraft::TimeUnit::minutes:
        return NoteReminderRecurrence::Kind::minutes;
    case ReminderDraft::TimeUnit::hours:
        return NoteReminderRecurrence::Kind::hours;
    case ReminderDraft::TimeUnit::days:
        break;
    }
    return NoteReminderRecurrence::Kind::days;
}

// The first minute at the hour and minute of `time` that is `days` calendar days or more after
// now: a time set for just past midnight counts its days from that night, not from the day
// before it.
std::optional<Date> daysLaterAt(Date time, qint64 days, Date now, const ReminderCalendar &calendar)
{
    const std::optional<Date> later = calendar.adding(now, ReminderCalendar::Unit::day, days);
    // Cut to the minute because the wanted time has no seconds: at 14:30:20, a time of 14:30 one
    // day later would otherwise be missed and land a day too late.
    const std::optional<Date> earliest = later ? calendar.wholeMinute(*later) : std::nullopt;
    if (!earliest)
        return std::nullopt;
    const ReminderCalendar::Fields clock = calendar.fields(time);
    // `nextTime` looks strictly after its date, so one second is taken off to let the earliest
    // minute itself count. On Monday at 23:50, 00:05 in one day searches from Tuesday 23:50 and
    // gives Wednesday 00:05.
    return calendar.nextTime(earliest->addingSeconds(-1), clock.hour, clock.minute, 0);
}

ReminderDraft::Schedule relativeSchedule(const ReminderDraft &draft, Date now,
                                         const ReminderCalendar &calendar)
{
    qint64 count = 1;
    std::optional<NoteReminderRecurrence> recurrence;
    if (draft.relativeRepeatEnabled) {
        // Repeating more often than every three minutes is not offered.
        const qint64 least = draft.relativeUnit == ReminderDraft::TimeUnit::minutes ? 3 : 1;
        count = std::max(draft.relativeCount, least);
        recurrence = NoteReminderRecurrence::every(recurrenceKind(draft.relativeUnit), count);
    } else if (draft.relativeCount >= 2) {
        // A one-off count below 2, also zero or negative, keeps the 1 set above.
        count = draft.relativeCount;
    }
    // Days with a chosen time of day follow the calendar. If the calendar cannot form that date,
    // the plain offset below is used.
    if (draft.relativeUnit == ReminderDraft::TimeUnit::days && draft.relativeDaysTime)
        if (const auto kept = daysLaterAt(*draft.relativeDaysTime, count, now, calendar))
            return {*kept, recurrence};
    // Elapsed seconds, not calendar units: 3 hours add 10800.
    const double offset = double(count) * double(ReminderDraft::secondsPer(draft.relativeUnit));
    return {now.addingSeconds(offset), recurrence};
}

ReminderDraft::Schedule todaySchedule(const ReminderDraft &draft, Date now,
                                      const ReminderCalendar &calendar)
{
    // A repeat with no day chosen resolves to a one-off.
    if (!draft.todayRepeatEnabled || draft.todayRepeatDays.isEmpty())
        return {draft.todayTime, std::nullopt};
    const QList<qint64> days(draft.todayRepeatDays.cbegin(), draft.todayRepeatDays.cend());
    const NoteReminderRecurrence recurrence = NoteReminderRecurrence::onWeekdays(days);
    // A time still ahead is the first fire date as it stands; one that has passed moves to the
    // next chosen weekday.
    if (draft.todayTime > now)
        return {draft.todayTime, recurrence};
    return {ReminderDraft::nextWeekdayOccurrence(draft.todayTime, draft.todayRepeatDays, now,
                                                 calendar),
            recurrence};
}

} // namespace

qint64 ReminderDraft::secondsPer(TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::minutes:
        return 60;
    case TimeUnit::hours:
        return 3600;
    case TimeUnit::days:
        break;
    }
    return 86400;
}

ReminderDraft ReminderDraft::fresh()
{
    return fresh(Date::now(), ReminderCalendar::current());
}

ReminderDraft ReminderDraft::fresh(Date now, const ReminderCalendar &calendar)
{
    // Both dates are filled whatever the mode, so switching modes finds a usable value.
    ReminderDraft draft;
    draft.todayTime = defaultTodayTime(now, calendar);
    draft.customDate = defaultCustomDate(now, calendar);
    return draft;
}

ReminderDraft ReminderDraft::editing(const NoteReminder &reminder)
{
    return editing(reminder, Date::now(), ReminderCalendar::current());
}

ReminderDraft ReminderDraft::editing(const NoteReminder &reminder, Date now,
                                     const ReminderCalendar &calendar)
{
    ReminderDraft draft = fresh(now, calendar);
    draft.sound = reminder.sound;
    const auto repeatEvery = [&](TimeUnit unit, qint64 count) {
        draft.mode = Mode::relative;
        draft.relativeUnit = unit;
        draft.relativeRepeatEnabled = true;
        draft.relativeCount = std::max<qint64>(count, 1);
        // Keeps the reminder's time of day, which a count of days alone would not hold.
        if (unit == TimeUnit::days)
            draft.relativeDaysTime = reminder.nextFireDate;
    };
    const auto repeatOn = [&](QSet<int> days) {
        draft.mode = Mode::today;
        draft.todayTime = reminder.nextFireDate;
        draft.todayRepeatEnabled = true;
        draft.todayRepeatDays = std::move(days);
    };
    if (!reminder.recurrence) {
        draft.mode = Mode::dateTime;
        draft.customDate = reminder.nextFireDate;
    } else {
        const NoteReminderRecurrence &recurrence = *reminder.recurrence;
        switch (recurrence.kind) {
        case NoteReminderRecurrence::Kind::minutes:
            repeatEvery(TimeUnit::minutes, recurrence.interval);
            break;
        case NoteReminderRecurrence::Kind::hours:
            repeatEvery(TimeUnit::hours, recurrence.interval);
            break;
        case NoteReminderRecurrence::Kind::days:
            // Weekly and daily repetitions are shown as chosen weekdays: every 7 days from a
            // Wednesday becomes {4}, every day all seven. Other intervals, such as 2, stay a count
            // of days.
            if (recurrence.interval == 7)
                repeatOn({calendar.weekday(reminder.nextFireDate)});
            else if (recurrence.interval == 1)
                repeatOn({1, 2, 3, 4, 5, 6, 7});
            else
                repeatEvery(TimeUnit::days, recurrence.interval);
            break;
        case NoteReminderRecurrence::Kind::weekdays: {
            QSet<int> days;
            for (qint64 day : recurrence.weekdays)
                days.insert(int(day));
            repeatOn(std::move(days));
            break;
        }
        }
    }
    // Taken last, once the controls are set, since a later change to them would count as the
    // user's. The sound is not part of the snapshot, so changing it alone keeps the original
    // schedule.
    draft.original = OriginalSchedule{reminder.nextFireDate, reminder.recurrence,
                                      draft.controlSnapshot()};
    return draft;
}

// A control that affects the schedule has to be listed here; otherwise changing it would still
// compare as untouched and resolve to the original schedule.
ReminderDraft::ControlSnapshot ReminderDraft::controlSnapshot() const
{
    return {mode,      relativeCount,      relativeUnit,    relativeRepeatEnabled,
            todayTime, todayRepeatEnabled, todayRepeatDays, customDate,
            relativeDaysTime};
}

ReminderDraft::Schedule ReminderDraft::resolvedSchedule(Date now) const
{
    return resolvedSchedule(now, ReminderCalendar::current());
}

ReminderDraft::Schedule ReminderDraft::resolvedSchedule(Date now,
                                                        const ReminderCalendar &calendar) const
{
    // The original is returned exactly, seconds included. Once its date has passed, even untouched
    // controls are worked out anew.
    if (original && original->controls == controlSnapshot() && original->fireDate > now)
        return {original->fireDate, original->recurrence};
    Schedule schedule;
    switch (mode) {
    case Mode::relative:
        schedule = relativeSchedule(*this, now, calendar);
        break;
    case Mode::today:
        schedule = todaySchedule(*this, now, calendar);
        break;
    case Mode::dateTime:
        schedule = {customDate, std::nullopt};
        break;
    }
    // Five minutes from 10:00:40 is 10:05:40 and becomes 10:05:00. The uncut date is kept if the
    // calendar cannot form the minute.
    schedule.fireDate = calendar.wholeMinute(schedule.fireDate).value_or(schedule.fireDate);
    return schedule;
}

std::optional<std::pair<Date, Date>> ReminderDraft::earlyMorningCandidates(Date now) const
{
    return earlyMorningCandidates(now, ReminderCalendar::current());
}

// For a one-off in today mode set before 5:00, gives that clock time on the current day and on the
// next, in this order. At 23:00 on the 3rd, a time of 1:30 gives 1:30 on the 3rd, already passed,
// and on the 4th.
std::optional<std::pair<Date, Date>> ReminderDraft::earlyMorningCandidates(
    Date now, const ReminderCalendar &calendar) const
{
    if (mode != Mode::today || todayRepeatEnabled)
        return std::nullopt;
    // A time ahead on another day already says which day is meant. A passed one goes on whatever
    // its day, as only its hour and minute are used.
    if (todayTime > now && !calendar.isSameDay(todayTime, now))
        return std::nullopt;
    const ReminderCalendar::Fields time = calendar.fields(todayTime);
    if (time.hour >= 5)
        return std::nullopt;
    const Date startOfToday = calendar.startOfDay(now);
    const std::optional<Date> today =
        calendar.settingTime(startOfToday, time.hour, time.minute, 0);
    const std::optional<Date> startOfTomorrow =
        calendar.adding(startOfToday, ReminderCalendar::Unit::day, 1);
    if (!today || !startOfTomorrow)
        return std::nullopt;
    // Set anew on tomorrow's date instead of adding 24 hours to today's, so a daylight-saving
    // change does not shift the clock time.
    const std::optional<Date> tomorrow =
        calendar.settingTime(*startOfTomorrow, time.hour, time.minute, 0);
    if (!tomorrow)
        return std::nullopt;
    return std::pair{*today, *tomorrow};
}

Date ReminderDraft::defaultTodayTime()
{
    return defaultTodayTime(Date::now(), ReminderCalendar::current());
}

// Gives the next half hour of the same day: 14:10 leads to 14:30, and 14:30 to 15:00. At 23:40 the
// next one is midnight, another day, so the result is 23:45, five minutes from now.
Date ReminderDraft::defaultTodayTime(Date now, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields f = calendar.fields(now);
    Date candidate = calendar.date(f.year, f.month, f.day, f.hour).value_or(now);
    // 48 half hours span a day. The bound also ends the loop when adding fails and the candidate
    // stays the same.
    for (int step = 0; step < 48; ++step) {
        candidate = calendar.adding(candidate, ReminderCalendar::Unit::minute, 30)
                        .value_or(candidate);
        if (!calendar.isSameDay(candidate, now))
            break;
        if (candidate > now)
            return candidate;
    }
    return now.addingSeconds(300);
}

Date ReminderDraft::defaultCustomDate()
{
    return defaultCustomDate(Date::now(), ReminderCalendar::current());
}

Date ReminderDraft::defaultCustomDate(Date now, const ReminderCalendar &calendar)
{
    const Date tomorrow = calendar.adding(now, ReminderCalendar::Unit::day, 1).value_or(now);
    // Tomorrow at 9:00, or at the present clock time if 9:00 cannot be formed.
    return calendar.settingTime(tomorrow, 9, 0, 0).value_or(tomorrow);
}

Date ReminderDraft::nextWeekdayOccurrence(Date time, const QSet<int> &weekdays, Date after,
                                          const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields f = calendar.fields(time);
    std::optional<Date> earliest;
    for (int weekday : weekdays) {
        // The set has no order, so each weekday is tried and the earliest date kept. After
        // Wednesday 10:00, a time of 9:00 on {2, 4} gives Monday, since the next fitting Wednesday
        // is a week off.
        const std::optional<Date> next = calendar.nextTime(after, f.hour, f.minute, 0, weekday);
        if (next && (!earliest || *next < *earliest))
            earliest = next;
    }
    // Reached with an empty set or when no weekday gives a date: 86400 seconds after `after`.
    return earliest.value_or(after.addingSeconds(secondsPerDay));
}

// Which weekdays are weekend is asked of the calendar once and remembered per locale and zone, as
// any one week gives the answer.
QSet<int> ReminderDraft::weekendWeekdays(const ReminderCalendar &calendar)
{
    static QMutex lock;
    // Shared by all threads and touched only under `lock`. Sets are returned by value, so a later
    // append cannot disturb a caller.
    static QList<std::pair<ReminderCalendar, QSet<int>>> memo;
    {
        const QMutexLocker locked(&lock);
        for (const auto &[known, days] : std::as_const(memo))
            if (known == calendar)
                return days;
    }
    // Worked out with the lock released, so other threads can read the memo meanwhile.
    QSet<int> days;
    Date day = calendar.startOfWeek(Date::now());
    for (int i = 0; i < 7; ++i) {
        if (calendar.isWeekend(day))
            days.insert(calendar.weekday(day));
        const std::optional<Date> next = calendar.adding(day, ReminderCalendar::Unit::day, 1);
        if (!next)
            break;
        day = *next;
    }
    const QMutexLocker locked(&lock);
    // A set once found for a calendar is kept, also when another thread found it meanwhile.
    for (const auto &[known, knownDays] : std::as_const(memo))
        if (known == calendar)
            return knownDays;
    memo.append({calendar, days});
    return days;
}
