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
    EXPECT_EQ(weekly.todayRepeatDays, QSet<int>{5});
    EXPECT_EQ(weekly.todayTime, januaryAt(7, 8, 30));
    const ReminderDraft daily =
        ReminderRepeatChoices::applied(thursday, Choice::daily, now, repeatCalendar);
    EXPECT_EQ(daily.todayRepeatDays, (QSet<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(ReminderRepeatChoicesTest, EveryTwoDaysRepeatsFromNowAndNeverKeepsTheMode)
{
    const Date now = januaryAt(6, 10, 17);
    const ReminderDraft tomorrow = datedAt(januaryAt(7, 9, 0), now);
    const ReminderDraft everyTwo =
        ReminderRepeatChoices::applied(tomorrow, Choice::everyTwoDays, now, repeatCalendar);
    const ReminderDraft::Schedule schedule = everyTwo.resolvedSchedule(now, repeatCalendar);
    EXPECT_EQ(schedule.fireDate, januaryAt(8, 10, 17));
    ASSERT_TRUE(schedule.recurrence);
    EXPECT_EQ(ReminderRepeatChoices::applied(tomorrow, Choice::everyTwoWeeks, now, repeatCalendar)
                  .relativeCount,
              14);

    const ReminderDraft never =
        ReminderRepeatChoices::applied(everyTwo, Choice::never, now, repeatCalendar);
    EXPECT_EQ(never.mode, Mode::relative);
    EXPECT_FALSE(never.relativeRepeatEnabled);
    EXPECT_FALSE(never.resolvedSchedule(now, repeatCalendar).recurrence);
}
