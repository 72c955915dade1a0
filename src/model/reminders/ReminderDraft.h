#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"
#include "model/values/StringEnum.h"

#include <QtCore/QSet>
#include <optional>
#include <utility>

class ReminderCalendar;
struct NoteReminder;
struct ParsedReminder;

// The editable schedule behind a note's reminders panel: an offset from now, a time of day
// with optional weekday repetition, or an explicit date and time, the sound, and for a reminder
// being edited the schedule it started from. Resolving it gives the fire date and repetition
// to save. Also the calendar helpers the panel, the suggestions and the reminder text parser
// share. Weekdays are the calendar's numbers, 1 (Sunday) to 7. Dates are worked out in the
// calendar given, or the current one.
struct ReminderDraft
{
    enum class Mode { relative, today, dateTime };
    enum class TimeUnit { minutes, hours, days };

    // What the user set, without the sound: a draft whose controls equal those it was made
    // with still stands for the stored schedule.
    struct ControlSnapshot
    {
        Mode mode = Mode::relative;
        qint64 relativeCount = 0;
        TimeUnit relativeUnit = TimeUnit::minutes;
        bool relativeRepeatEnabled = false;
        Date todayTime;
        bool todayRepeatEnabled = false;
        QSet<int> todayRepeatDays;
        Date customDate;
        std::optional<Date> relativeDaysTime;

        bool operator==(const ControlSnapshot &) const = default;
    };

    struct Schedule
    {
        Date fireDate;
        std::optional<NoteReminderRecurrence> recurrence;

        bool operator==(const Schedule &) const = default;
    };

    struct OriginalSchedule
    {
        Date fireDate;
        std::optional<NoteReminderRecurrence> recurrence;
        ControlSnapshot controls;

        bool operator==(const OriginalSchedule &) const = default;
    };

    Mode mode = Mode::relative;
    qint64 relativeCount = 15;
    TimeUnit relativeUnit = TimeUnit::minutes;
    bool relativeRepeatEnabled = false;
    Date todayTime; // a new draft has defaultTodayTime()
    bool todayRepeatEnabled = false;
    QSet<int> todayRepeatDays;
    Date customDate; // a new draft has defaultCustomDate()
    // Counted in days, the relative mode fires at this time of day, the one the user had set;
    // without it, at the minute it is resolved.
    std::optional<Date> relativeDaysTime;
    ReminderSound sound = ReminderSound::drop;
    std::optional<OriginalSchedule> original;

    // A new draft: 15 minutes from now, once, the drop sound, the default times.
    static ReminderDraft fresh();
    static ReminderDraft fresh(Date now, const ReminderCalendar &calendar);
    // The draft that shows an existing reminder, remembering its schedule.
    static ReminderDraft editing(const NoteReminder &reminder);
    static ReminderDraft editing(const NoteReminder &reminder, Date now,
                                 const ReminderCalendar &calendar);

    // The draft a parsed phrase opens the panel with: its date, or its repetition ("every 2
    // minutes" repeats every 3, the least the panel offers).
    static ReminderDraft fromParsedReminder(const ParsedReminder &parsed);
    static ReminderDraft fromParsedReminder(const ParsedReminder &parsed, Date now,
                                            const ReminderCalendar &calendar);

    // 60, 3600 or 86,400: offsets are plain seconds, whatever the clock does meanwhile.
    static qint64 secondsPer(TimeUnit unit);

    ControlSnapshot controlSnapshot() const;
    // The schedule to save; not checked to lie in the future.
    Schedule resolvedSchedule(Date now) const;
    Schedule resolvedSchedule(Date now, const ReminderCalendar &calendar) const;

    // For a one-off time of day between midnight and 5:00, today's and tomorrow's reading of
    // it, so the panel can ask which is meant; none otherwise.
    std::optional<std::pair<Date, Date>> earlyMorningCandidates(Date now) const;
    std::optional<std::pair<Date, Date>> earlyMorningCandidates(
        Date now, const ReminderCalendar &calendar) const;

    // The next half-hour mark still today, else five minutes from now.
    static Date defaultTodayTime();
    static Date defaultTodayTime(Date now, const ReminderCalendar &calendar);
    // Tomorrow at 9:00.
    static Date defaultCustomDate();
    static Date defaultCustomDate(Date now, const ReminderCalendar &calendar);
    // The earliest date after `after` at the hour and minute of `time` on one of `weekdays`;
    // a day after `after` when there is none.
    static Date nextWeekdayOccurrence(Date time, const QSet<int> &weekdays, Date after,
                                      const ReminderCalendar &calendar);
    // The weekdays the calendar's locale counts as weekend ({1, 7} in most regions),
    // remembered for the process.
    static QSet<int> weekendWeekdays(const ReminderCalendar &calendar);

    bool operator==(const ReminderDraft &) const = default;
};

template<> struct EnumTable<ReminderDraft::Mode>
{
    static constexpr const char *context = "ReminderDraft";
    static constexpr EnumCase<ReminderDraft::Mode> cases[] = {
        {ReminderDraft::Mode::relative, "relative"},
        {ReminderDraft::Mode::today, "today"},
        {ReminderDraft::Mode::dateTime, "dateTime"},
    };
};

template<> struct EnumTable<ReminderDraft::TimeUnit>
{
    static constexpr const char *context = "ReminderDraft";
    static constexpr EnumCase<ReminderDraft::TimeUnit> cases[] = {
        {ReminderDraft::TimeUnit::minutes, "minutes"},
        {ReminderDraft::TimeUnit::hours, "hours"},
        {ReminderDraft::TimeUnit::days, "days"},
    };
};
