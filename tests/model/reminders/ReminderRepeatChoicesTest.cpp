/*
 * Applies repeat choices to drafts and checks the schedule that results. Weekday, weekly and daily
 * choices turn the draft into a today draft with a set of repeat days. Choices that count days
 * turn it into a relative draft, whose first firing is worked out from now and the user's clock
 * time. Going back to no repeat must keep that outcome.
 */
#include "model/note/NoteReminderRecurrence.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDraft.h"
#include "model/reminders/ReminderRepeatChoices.h"

#include <gtest/gtest.h>

namespace {

using Choice = ReminderRepeatChoices::Choice;
using Mode = ReminderDraft::Mode;

const ReminderCalendar repeatCalendar("en_US", "Europe/Berlin");

// January 2027: the 6th is a Wednesday, the 9th a Saturday.
Date januaryAt(int day, int hour, int minute)
{
    return repeatCalendar.date(2027, 1, day, hour, minute).value();
}

// A one-time draft for a fixed date; now is needed only because every draft starts out as a fresh
// one.
ReminderDraft datedAt(Date date, Date now)
{
    ReminderDraft draft = ReminderDraft::fresh(now, repeatCalendar);
    draft.mode = Mode::dateTime;
    draft.customDate = date;
    return draft;
}

} // namespace

TEST(ReminderRepeatChoicesTest, WeekdaysMoveAWeekendDateToTheNextWorkingDay)
{
    const Date now = januaryAt(6, 10, 0);
    // The search for a working day starts at now, not at the chosen date. On Wednesday the 6th at
    // 10:00, 9:00 has passed, so Saturday's 9:00 moves to Thursday the 7th and not on to Monday.
    const std::pair<Date, Date> cases[] = {
        {januaryAt(9, 9, 0), januaryAt(7, 9, 0)}, // Saturday → Thursday
        {januaryAt(8, 9, 0), januaryAt(8, 9, 0)}, // Friday stays
    };
    for (const auto &[fires, expected] : cases) {
        const ReminderDraft draft = ReminderRepeatChoices::applied(
            datedAt(fires, now), Choice::weekdays, now, repeatCalendar);
        EXPECT_EQ(draft.mode, Mode::today);
        EXPECT_TRUE(draft.todayRepeatEnabled);
        EXPECT_EQ(draft.todayRepeatDays, (QSet<int>{2, 3, 4, 5, 6}));
        EXPECT_EQ(draft.todayTime, expected);
    }
}

TEST(ReminderRepeatChoicesTest, WeeklyRepeatsTheFireDatesWeekdayAndDailyEveryDay)
{
    const Date now = januaryAt(6, 10, 0);
    const ReminderDraft thursday = datedAt(januaryAt(7, 8, 30), now);
    const ReminderDraft weekly =
        ReminderRepeatChoices::applied(thursday, Choice::weekly, now, repeatCalendar);
    // Thursday is 5 when Sunday is 1. The day comes from the draft's firing on the 7th, not from
    // now, which is a Wednesday.
    EXPECT_EQ(weekly.todayRepeatDays, QSet<int>{5});
    EXPECT_EQ(weekly.todayTime, januaryAt(7, 8, 30));
    const ReminderDraft daily =
        ReminderRepeatChoices::applied(thursday, Choice::daily, now, repeatCalendar);
    EXPECT_EQ(daily.todayRepeatDays, (QSet<int>{1, 2, 3, 4, 5, 6, 7}));
}

// The first fire is the time the user set, on the first day it comes at least that many days
// from now: a time just past midnight counts from that night.
TEST(ReminderRepeatChoicesTest, TheDayCountsRepeatFromNowAtTheTimeTheUserSet)
{
    struct Case
    {
        const char *name;
        Date now;
        ReminderDraft draft;
        Choice choice;
        Date fires;
        qint64 interval;
    };
    // A fresh draft fires 15 minutes after the given time, which may fall on the next day.
    const auto inFifteen = [](Date now) { return ReminderDraft::fresh(now, repeatCalendar); };
    const Date evening = januaryAt(6, 21, 10);
    // The same 21:25 that a fresh draft would reach, but held as a today draft, so that both kinds
    // of draft go through the day count.
    ReminderDraft tonight = ReminderDraft::fresh(evening, repeatCalendar);
    tonight.mode = Mode::today;
    tonight.todayTime = januaryAt(6, 21, 25);
    const auto at = [](int month, int day, int hour, int minute) {
        return repeatCalendar.date(2027, month, day, hour, minute).value();
    };
    // Take now, add the days, then go on to the first moment with the set clock time. At 23:50 the
    // time is 0:05; 14 days lead to the 20th at 23:50, so 0:05 comes on the 21st. At 23:40 the
    // time is 23:55, still to come on the 20th. Days are calendar days: 48 hours from 27 March at
    // 21:10 would end at 22:10 after the change and miss 21:25 on the 29th.
    const QList<Case> cases{
        {"tonight, every 2 weeks", evening, tonight, Choice::everyTwoWeeks, januaryAt(20, 21, 25),
         14},
        {"tomorrow at 9, every 2 days", evening, datedAt(januaryAt(7, 9, 0), evening),
         Choice::everyTwoDays, januaryAt(9, 9, 0), 2},
        {"in 15 minutes, every 2 days", evening, inFifteen(evening), Choice::everyTwoDays,
         januaryAt(8, 21, 25), 2},
        {"at 23:40, 15 minutes later, every 2 weeks", januaryAt(6, 23, 40),
         inFifteen(januaryAt(6, 23, 40)), Choice::everyTwoWeeks, januaryAt(20, 23, 55), 14},
        {"at 23:50, 15 minutes later, every 2 weeks", januaryAt(6, 23, 50),
         inFifteen(januaryAt(6, 23, 50)), Choice::everyTwoWeeks, januaryAt(21, 0, 5), 14},
        {"at 23:59, 15 minutes later, every 2 days", januaryAt(6, 23, 59),
         inFifteen(januaryAt(6, 23, 59)), Choice::everyTwoDays, januaryAt(9, 0, 14), 2},
        {"at 00:01, 15 minutes later, every 2 weeks", januaryAt(7, 0, 1),
         inFifteen(januaryAt(7, 0, 1)), Choice::everyTwoWeeks, januaryAt(21, 0, 16), 14},
        // Berlin's clocks go forward on 28 March 2027 and back on 31 October.
        {"over the spring change, every 2 days", at(3, 27, 21, 10), inFifteen(at(3, 27, 21, 10)),
         Choice::everyTwoDays, at(3, 29, 21, 25), 2},
        {"at 23:50 before the spring change", at(3, 27, 23, 50), inFifteen(at(3, 27, 23, 50)),
         Choice::everyTwoDays, at(3, 30, 0, 5), 2},
        {"at 23:50 before the autumn change", at(10, 30, 23, 50), inFifteen(at(10, 30, 23, 50)),
         Choice::everyTwoDays, at(11, 2, 0, 5), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReminderDraft repeating =
            ReminderRepeatChoices::applied(c.draft, c.choice, c.now, repeatCalendar);
        // The draft holds no finished date; the firing is worked out here from its day count, its
        // clock time and the time passed in.
        const ReminderDraft::Schedule schedule = repeating.resolvedSchedule(c.now, repeatCalendar);
        EXPECT_EQ(schedule.fireDate, c.fires);
        // Stops this test before an empty recurrence is read below.
        ASSERT_TRUE(schedule.recurrence);
        EXPECT_EQ(schedule.recurrence->kind, NoteReminderRecurrence::Kind::days);
        EXPECT_EQ(schedule.recurrence->interval, c.interval);
        // Resolved a minute later, it stays where it was.
        EXPECT_EQ(repeating.resolvedSchedule(c.now.addingSeconds(60), repeatCalendar).fireDate,
                  c.fires);
    }
}

TEST(ReminderRepeatChoicesTest, NeverAfterADayCountKeepsTheModeAndTheTime)
{
    const Date now = januaryAt(6, 10, 17);
    const ReminderDraft everyTwo = ReminderRepeatChoices::applied(
        datedAt(januaryAt(7, 9, 0), now), Choice::everyTwoDays, now, repeatCalendar);
    // Only the repeat is switched off. The draft does not return to the date it had before the day
    // count was applied.
    const ReminderDraft never =
        ReminderRepeatChoices::applied(everyTwo, Choice::never, now, repeatCalendar);
    EXPECT_EQ(never.mode, Mode::relative);
    EXPECT_FALSE(never.relativeRepeatEnabled);
    const ReminderDraft::Schedule once = never.resolvedSchedule(now, repeatCalendar);
    EXPECT_FALSE(once.recurrence);
    // Two days from now is the 8th at 10:17, when 9:00 has passed, so the one firing is on the
    // 9th.
    EXPECT_EQ(once.fireDate, januaryAt(9, 9, 0));
}
