/*
 * Checks how a reminder draft, a set of editable values, turns into a schedule made of a fire date
 * and an optional recurrence. Drafts come from fresh or editing, the tests then set fields
 * directly and compare what resolvedSchedule returns, while the default times, weekday search and
 * weekend days are tested through static functions. Where the current time matters it is passed
 * in, and the calendars have a fixed locale and zone, so results do not hang on the machine's
 * clock. Weekdays are numbered from 1 for Sunday to 7 for Saturday.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDraft.h"

#include <gtest/gtest.h>

namespace {

using Kind = NoteReminderRecurrence::Kind;
using Mode = ReminderDraft::Mode;
using TimeUnit = ReminderDraft::TimeUnit;

// The zone must be one with a spring clock change, because the two-day case in March 2026 depends
// on it.
const ReminderCalendar draftCalendar("en_US", "Europe/Berlin");

// 2027-01-04 is a Monday.
Date draftAt(int month, int day, int hour, int minute, int second = 0, int year = 2027)
{
    // The calendar returns an optional, since a wall time can be missing on a day of a clock
    // change; value() requires that the requested time exists.
    return draftCalendar.date(year, month, day, hour, minute, second).value();
}

// The sound is moo because a fresh draft has drop: a draft that shows moo must have taken it from
// the reminder.
NoteReminder reminderAt(Date fireDate, std::optional<NoteReminderRecurrence> recurrence)
{
    NoteReminder reminder;
    reminder.nextFireDate = fireDate;
    reminder.recurrence = std::move(recurrence);
    reminder.sound = ReminderSound::moo;
    return reminder;
}

} // namespace

TEST(ReminderDraftTest, ANewDraftIsFifteenMinutesOnceWithTheDrop)
{
    // The 30 seconds matter: they show that the defaults and the resolved date land on whole
    // minutes.
    const Date now = draftAt(1, 4, 10, 0, 30);
    const ReminderDraft draft = ReminderDraft::fresh(now, draftCalendar);
    EXPECT_EQ(draft.mode, Mode::relative);
    EXPECT_EQ(draft.relativeCount, 15);
    EXPECT_EQ(draft.relativeUnit, TimeUnit::minutes);
    EXPECT_FALSE(draft.relativeRepeatEnabled);
    EXPECT_FALSE(draft.todayRepeatEnabled);
    EXPECT_TRUE(draft.todayRepeatDays.isEmpty());
    EXPECT_EQ(draft.sound, ReminderSound::drop);
    EXPECT_EQ(draft.original, std::nullopt);
    EXPECT_EQ(draft.todayTime, draftAt(1, 4, 10, 30));
    EXPECT_EQ(draft.customDate, draftAt(1, 5, 9, 0));

    // 10:00:30 plus 15 minutes is 10:15:30, and the seconds are dropped, so the reminder fires at
    // 10:15:00.
    const ReminderDraft::Schedule schedule = draft.resolvedSchedule(now, draftCalendar);
    EXPECT_EQ(schedule.fireDate, draftAt(1, 4, 10, 15));
    EXPECT_EQ(schedule.recurrence, std::nullopt);

    // The raw names are matched with their case, and an unknown name gives no value instead of a
    // default mode.
    EXPECT_EQ(Enums::fromRaw<Mode>(u"dateTime"), Mode::dateTime);
    EXPECT_EQ(Enums::fromRaw<Mode>(u"DateTime"), std::nullopt);
    EXPECT_EQ(Enums::rawValue(TimeUnit::hours), u"hours");
}

TEST(ReminderDraftTest, RelativeCountsAndRepetitionResolve)
{
    const Date now = draftAt(1, 4, 10, 0, 20);
    // Counts below one are raised to one unit. Repeating minutes have a higher floor of three, so
    // a count of 1 or 2 gives 180 seconds and a recurrence of 3 minutes; the first fire date uses
    // the raised count too. The offset is in seconds.
    const struct
    {
        const char *name;
        qint64 count;
        TimeUnit unit;
        bool repeats;
        double offset;
        std::optional<NoteReminderRecurrence> recurrence;
    } cases[] = {
        {"zero once is one unit", 0, TimeUnit::minutes, false, 60, std::nullopt},
        {"negative once is one unit", -4, TimeUnit::hours, false, 3600, std::nullopt},
        {"two hours once", 2, TimeUnit::hours, false, 7200, std::nullopt},
        {"every minute is every three", 1, TimeUnit::minutes, true, 180,
         NoteReminderRecurrence::every(Kind::minutes, 3)},
        {"every two minutes is every three", 2, TimeUnit::minutes, true, 180,
         NoteReminderRecurrence::every(Kind::minutes, 3)},
        {"every zero hours is hourly", 0, TimeUnit::hours, true, 3600,
         NoteReminderRecurrence::every(Kind::hours, 1)},
        {"every two days", 2, TimeUnit::days, true, 172800,
         NoteReminderRecurrence::every(Kind::days, 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReminderDraft draft = ReminderDraft::fresh(now, draftCalendar);
        draft.relativeCount = c.count;
        draft.relativeUnit = c.unit;
        draft.relativeRepeatEnabled = c.repeats;
        const ReminderDraft::Schedule schedule = draft.resolvedSchedule(now, draftCalendar);
        // The expected date goes through wholeMinute because now has 20 seconds: 10:00:20 plus 180
        // seconds is 10:03:20, which becomes 10:03:00.
        EXPECT_EQ(schedule.fireDate, draftCalendar.wholeMinute(now.addingSeconds(c.offset)));
        EXPECT_EQ(schedule.recurrence, c.recurrence);
    }

    // Two days are 172,800 seconds also across the spring change: 11:00 becomes 12:00.
    const Date beforeChange = draftAt(3, 27, 11, 0, 0, 2026);
    ReminderDraft draft = ReminderDraft::fresh(beforeChange, draftCalendar);
    draft.relativeCount = 2;
    draft.relativeUnit = TimeUnit::days;
    // Even with a repeat in days, the first fire date is counted as elapsed time and does not keep
    // the wall clock time.
    draft.relativeRepeatEnabled = true;
    EXPECT_EQ(draft.resolvedSchedule(beforeChange, draftCalendar).fireDate,
              draftAt(3, 29, 12, 0, 0, 2026));
}

TEST(ReminderDraftTest, EditingMapsTheRecurrenceAndKeepsTheStoredScheduleUntilItPasses)
{
    const Date now = draftAt(1, 4, 10, 0);
    // The 42 seconds mark the stored date. A date rebuilt from the controls has whole minutes, so
    // the two can be told apart below.
    const Date thursdayNine = draftAt(1, 7, 9, 0, 42);
    // A recurrence of 7 days becomes the weekday of the fire date, here 5 for Thursday, and a
    // daily one becomes all seven days; other day counts stay relative. A count of 15 is the fresh
    // default, left alone when the mode is not relative.
    const struct
    {
        const char *name;
        std::optional<NoteReminderRecurrence> recurrence;
        Mode mode;
        QSet<int> days;
        qint64 count;
    } cases[] = {
        {"every 7 days is its weekday", NoteReminderRecurrence::every(Kind::days, 7),
         Mode::today, {5}, 15},
        {"every day is all seven", NoteReminderRecurrence::every(Kind::days, 1), Mode::today,
         {1, 2, 3, 4, 5, 6, 7}, 15},
        {"every 3 days stays relative", NoteReminderRecurrence::every(Kind::days, 3),
         Mode::relative, {}, 3},
        {"every 0 hours counts one", NoteReminderRecurrence::every(Kind::hours, 0),
         Mode::relative, {}, 1},
        {"weekdays", NoteReminderRecurrence::onWeekdays({2, 6}), Mode::today, {2, 6}, 15},
        {"once", std::nullopt, Mode::dateTime, {}, 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NoteReminder reminder = reminderAt(thursdayNine, c.recurrence);
        const ReminderDraft draft = ReminderDraft::editing(reminder, now, draftCalendar);
        EXPECT_EQ(draft.mode, c.mode);
        EXPECT_EQ(draft.todayRepeatDays, c.days);
        EXPECT_EQ(draft.relativeCount, c.count);
        EXPECT_EQ(draft.sound, ReminderSound::moo);
        // Only the date field of the chosen mode takes the stored date. The other keeps its
        // default for a now of 10:00: 10:30 today, or 9:00 tomorrow.
        EXPECT_EQ(draft.todayTime, c.mode == Mode::today ? thursdayNine : draftAt(1, 4, 10, 30));
        EXPECT_EQ(draft.customDate, c.mode == Mode::dateTime ? thursdayNine : draftAt(1, 5, 9, 0));
        // An untouched draft gives back the stored schedule exactly, with its seconds and its
        // original recurrence. Every 7 days is not rewritten to a weekday set, and a stored
        // interval of 0 hours stays 0 although the control shows 1.
        const ReminderDraft::Schedule kept{thursdayNine, c.recurrence};
        EXPECT_EQ(draft.resolvedSchedule(now, draftCalendar), kept);
    }

    const NoteReminder weekly =
        reminderAt(thursdayNine, NoteReminderRecurrence::onWeekdays({5}));
    ReminderDraft draft = ReminderDraft::editing(weekly, now, draftCalendar);
    // Changing the sound makes the drafts unequal but leaves controlSnapshot equal, and the stored
    // fire date with its seconds survives.
    draft.sound = ReminderSound::none;
    EXPECT_EQ(draft.resolvedSchedule(now, draftCalendar).fireDate, thursdayNine);
    EXPECT_NE(draft, ReminderDraft::editing(weekly, now, draftCalendar));
    EXPECT_EQ(draft.controlSnapshot(), ReminderDraft::editing(weekly, now, draftCalendar).controlSnapshot());

    // Adding Friday changes the schedule, so the date is worked out again: still Thursday at 9:00,
    // but without the 42 seconds.
    draft.todayRepeatDays = {5, 6};
    EXPECT_EQ(draft.resolvedSchedule(now, draftCalendar).fireDate, draftAt(1, 7, 9, 0));
    EXPECT_EQ(draft.resolvedSchedule(now, draftCalendar).recurrence,
              NoteReminderRecurrence::onWeekdays({5, 6}));
    // Putting the old days back restores the stored date. What counts is whether the values differ
    // from the stored ones, not whether they were ever touched.
    draft.todayRepeatDays = {5};
    EXPECT_EQ(draft.resolvedSchedule(now, draftCalendar).fireDate, thursdayNine);

    // Past the stored date the controls decide: the next Thursday at 9:00.
    EXPECT_EQ(draft.resolvedSchedule(draftAt(1, 7, 9, 1), draftCalendar).fireDate, draftAt(1, 14, 9, 0));
}

TEST(ReminderDraftTest, TodayModeResolvesToItsTimeOrTheNextChosenWeekday)
{
    ReminderDraft draft = ReminderDraft::fresh(draftAt(1, 4, 10, 0), draftCalendar);
    draft.mode = Mode::today;
    // 8:15 is behind the 10:00 used as now, so the weekday search has to go past today; with
    // Monday as the only chosen day it goes a full week ahead.
    draft.todayTime = draftAt(1, 4, 8, 15);
    draft.todayRepeatEnabled = true;
    // Monday, time already passed: next Monday.
    draft.todayRepeatDays = {2};
    EXPECT_EQ(draft.resolvedSchedule(draftAt(1, 4, 10, 0), draftCalendar).fireDate, draftAt(1, 11, 8, 15));
    // Tuesday, time still ahead today: today even though Tuesday is not chosen.
    draft.todayTime = draftAt(1, 5, 17, 0);
    EXPECT_EQ(draft.resolvedSchedule(draftAt(1, 5, 10, 0), draftCalendar).fireDate, draftAt(1, 5, 17, 0));
    // Repetition on without a day is a one-off, even in the past.
    draft.todayRepeatDays.clear();
    const ReminderDraft::Schedule once = draft.resolvedSchedule(draftAt(1, 6, 10, 0), draftCalendar);
    // The past time is returned unchanged, so a caller can get a fire date that lies before now.
    EXPECT_EQ(once.fireDate, draftAt(1, 5, 17, 0));
    EXPECT_EQ(once.recurrence, std::nullopt);

    // With no weekday to look for, the result is now plus one day, seconds included; the 8:15
    // passed as the time is not used.
    EXPECT_EQ(ReminderDraft::nextWeekdayOccurrence(draftAt(1, 4, 8, 15), {}, draftAt(1, 6, 10, 0, 7),
                                                   draftCalendar),
              draftAt(1, 7, 10, 0, 7));
    // The days are Sunday, Wednesday and Saturday. On Wednesday 6 January at 10:00 that day's 8:15
    // is over, so Saturday the 9th is next.
    EXPECT_EQ(ReminderDraft::nextWeekdayOccurrence(draftAt(1, 4, 8, 15), {1, 4, 7}, draftAt(1, 6, 10, 0),
                                                   draftCalendar),
              draftAt(1, 9, 8, 15));
}

// The default is the next half hour strictly after now, so 10:30 gives 11:00. It must stay on the
// same day: from 23:45 the next half hour would be midnight, and 23:50 is used instead.
TEST(ReminderDraftTest, DefaultTimes)
{
    const struct
    {
        const char *name;
        Date now;
        Date todayTime;
    } cases[] = {
        {"quarter past", draftAt(1, 4, 10, 15), draftAt(1, 4, 10, 30)},
        {"on the half hour", draftAt(1, 4, 10, 30), draftAt(1, 4, 11, 0)},
        {"a second before the hour", draftAt(1, 4, 9, 59, 59), draftAt(1, 4, 10, 0)},
        {"late evening", draftAt(1, 4, 23, 45), draftAt(1, 4, 23, 50)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReminderDraft::defaultTodayTime(c.now, draftCalendar), c.todayTime);
    }
    // Sao Paulo skipped midnight to 01:00 on 2018-11-04: 09:00 exists, midnight does not.
    const ReminderCalendar saoPaulo("pt_BR", "America/Sao_Paulo");
    const Date eve = saoPaulo.date(2018, 11, 3, 18, 0).value();
    // Nine o'clock has to be set as a wall time. That day starts at 01:00, so adding nine hours to
    // its start would give 10:00.
    EXPECT_EQ(ReminderDraft::defaultCustomDate(eve, saoPaulo), saoPaulo.date(2018, 11, 4, 9, 0));
    EXPECT_EQ(saoPaulo.startOfDay(saoPaulo.date(2018, 11, 4, 9, 0).value()),
              saoPaulo.date(2018, 11, 4, 1, 0));
    EXPECT_EQ(ReminderDraft::defaultCustomDate(draftAt(12, 31, 22, 0), draftCalendar),
              draftAt(1, 1, 9, 0, 0, 2028));
}

// The pair of candidates is offered for a one-off in today mode whose time is on the current day
// and before 5:00; 4:59 is the last minute that qualifies.
TEST(ReminderDraftTest, EarlyMorningTimesOfferTodayAndTomorrow)
{
    const Date now = draftAt(1, 4, 0, 10);
    ReminderDraft draft = ReminderDraft::fresh(now, draftCalendar);
    draft.mode = Mode::today;
    draft.todayTime = draftAt(1, 4, 4, 59);
    EXPECT_EQ(draft.earlyMorningCandidates(now, draftCalendar),
              std::pair(draftAt(1, 4, 4, 59), draftAt(1, 5, 4, 59)));
    // Midnight is already ten minutes past at this now, yet both dates are offered, so the first
    // candidate can lie in the past.
    draft.todayTime = draftAt(1, 4, 0, 0);
    EXPECT_EQ(draft.earlyMorningCandidates(now, draftCalendar),
              std::pair(draftAt(1, 4, 0, 0), draftAt(1, 5, 0, 0)));

    // From here on each check breaks one condition: the hour, the day, the repeat switch and then
    // the mode. The time goes back to 1:30 today and the repeat is switched off again so that the
    // last two are tested alone.
    draft.todayTime = draftAt(1, 4, 5, 0);
    EXPECT_EQ(draft.earlyMorningCandidates(now, draftCalendar), std::nullopt);
    draft.todayTime = draftAt(1, 5, 1, 30); // tomorrow, later than now
    EXPECT_EQ(draft.earlyMorningCandidates(now, draftCalendar), std::nullopt);
    draft.todayTime = draftAt(1, 4, 1, 30);
    draft.todayRepeatEnabled = true;
    EXPECT_EQ(draft.earlyMorningCandidates(now, draftCalendar), std::nullopt);
    draft.todayRepeatEnabled = false;
    draft.mode = Mode::dateTime;
    EXPECT_EQ(draft.earlyMorningCandidates(now, draftCalendar), std::nullopt);
}

TEST(ReminderDraftTest, WeekendWeekdaysFollowTheRegion)
{
    EXPECT_EQ(ReminderDraft::weekendWeekdays(draftCalendar), (QSet<int>{1, 7}));
    EXPECT_EQ(ReminderDraft::weekendWeekdays(ReminderCalendar("de_DE", "Europe/Berlin")),
              (QSet<int>{1, 7}));
    // Friday and Saturday are the weekend in Saudi Arabia.
    EXPECT_EQ(ReminderDraft::weekendWeekdays(ReminderCalendar("ar_SA", "Asia/Riyadh")),
              (QSet<int>{6, 7}));
    // Asked again after the other regions, the first calendar must still give its own answer, with
    // nothing carried over from theirs.
    EXPECT_EQ(ReminderDraft::weekendWeekdays(draftCalendar), (QSet<int>{1, 7}));
}
