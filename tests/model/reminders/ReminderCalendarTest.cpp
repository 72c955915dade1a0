/*
 * Checks the calendar arithmetic that reminders rest on: turning wall times into moments and back,
 * the next occurrence of a time, and the week rules of a locale. A ReminderCalendar joins a locale
 * with a time zone, and most cases use Berlin because its clock changes make gaps and repeated
 * hours. Expected values are mostly built through the same calendar, with a few tied to UTC or to
 * elapsed seconds.
 */
#include "model/reminders/ReminderCalendar.h"

#include <gtest/gtest.h>

namespace {

const ReminderCalendar berlin("en_US", "Europe/Berlin");

Date berlinAt(int year, int month, int day, int hour, int minute, int second = 0)
{
    return berlin.date(year, month, day, hour, minute, second).value();
}

} // namespace

TEST(ReminderCalendarTest, WallTimesInDaylightSavingChangesTakeTheFirstValidTime)
{
    // 2026-03-29 02:00 to 03:00 does not exist in Berlin; 2026-10-25 02:00 to 03:00 happens
    // twice, first in summer time (UTC+2).
    EXPECT_EQ(berlinAt(2026, 3, 29, 2, 30), berlinAt(2026, 3, 29, 3, 0));
    // From 1:00 to 3:00 on the clock is only one hour that day, since 2:00 is skipped.
    EXPECT_EQ(berlinAt(2026, 3, 29, 3, 0).secondsSince(berlinAt(2026, 3, 29, 1, 0)), 3600);
    // The first 2:30 is in summer time, two hours ahead of UTC, hence 00:30 UTC.
    EXPECT_EQ(berlinAt(2026, 10, 25, 2, 30).unixSeconds(),
              Date::fromIso8601(u"2026-10-25T00:30:00Z")->unixSeconds());

    const ReminderCalendar::Fields f = berlin.fields(berlinAt(2027, 1, 4, 9, 5, 30));
    EXPECT_EQ(f.year, 2027);
    EXPECT_EQ(f.month, 1);
    EXPECT_EQ(f.day, 4);
    EXPECT_EQ(f.hour, 9);
    EXPECT_EQ(f.minute, 5);
    EXPECT_EQ(f.second, 30);
    // Weekdays count from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(f.weekday, 2); // a Monday

    // The seconds and their fraction are cut off, not rounded: 9:05:30.25 becomes 9:05.
    EXPECT_EQ(berlin.wholeMinute(berlinAt(2027, 1, 4, 9, 5, 30).addingSeconds(0.25)),
              berlinAt(2027, 1, 4, 9, 5));
    // Calendar days across the spring change are 23 hours long.
    EXPECT_EQ(berlin.adding(berlinAt(2026, 3, 28, 12, 0), ReminderCalendar::Unit::day, 1),
              berlinAt(2026, 3, 29, 12, 0));
    EXPECT_EQ(berlin.startOfDay(berlinAt(2026, 3, 29, 12, 0)), berlinAt(2026, 3, 29, 0, 0));
    EXPECT_TRUE(berlin.isSameDay(berlinAt(2027, 1, 4, 0, 0), berlinAt(2027, 1, 4, 23, 59)));
    EXPECT_FALSE(berlin.isSameDay(berlinAt(2027, 1, 4, 23, 59), berlinAt(2027, 1, 5, 0, 0)));
}

TEST(ReminderCalendarTest, NextTimeIsStrictlyLaterAndOnTheWeekdayAsked)
{
    const Date mondayNine = berlinAt(2027, 1, 4, 9, 0);
    // Asked at exactly 9:00, the next 9:00 is Tuesday's; asked one second earlier, it is still
    // Monday's.
    EXPECT_EQ(berlin.nextTime(mondayNine, 9, 0, 0), berlinAt(2027, 1, 5, 9, 0));
    EXPECT_EQ(berlin.nextTime(mondayNine.addingSeconds(-1), 9, 0, 0), mondayNine);
    // Limited to Mondays, the search has to go a full week on, to 11 January.
    EXPECT_EQ(berlin.nextTime(mondayNine, 9, 0, 0, 2), berlinAt(2027, 1, 11, 9, 0));
    EXPECT_EQ(berlin.nextTime(mondayNine, 8, 30, 0, 7), berlinAt(2027, 1, 9, 8, 30));
    // A time in the spring gap on that Sunday is taken after the gap.
    EXPECT_EQ(berlin.nextTime(berlinAt(2026, 3, 28, 12, 0), 2, 30, 0, 1),
              berlinAt(2026, 3, 29, 3, 0));
}

TEST(ReminderCalendarTest, WeekRulesFollowTheLocale)
{
    const Date wednesday = berlinAt(2027, 1, 6, 15, 0);
    const ReminderCalendar german("de_DE", "Europe/Berlin");
    EXPECT_EQ(berlin.firstWeekday(), 1);
    EXPECT_EQ(german.firstWeekday(), 2);
    // The same Wednesday, 6 January, lies in a week from Sunday the 3rd or from Monday the 4th.
    EXPECT_EQ(berlin.startOfWeek(wednesday), berlinAt(2027, 1, 3, 0, 0));
    EXPECT_EQ(german.startOfWeek(wednesday), berlinAt(2027, 1, 4, 0, 0));

    EXPECT_FALSE(berlin.isWeekend(wednesday));
    EXPECT_TRUE(berlin.isWeekend(berlinAt(2027, 1, 9, 10, 0)));
    EXPECT_TRUE(berlin.isWeekend(berlinAt(2027, 1, 10, 23, 0)));
    EXPECT_FALSE(berlin.isWeekend(berlinAt(2027, 1, 8, 23, 0)));

    // Calendars are equal only when both the locale and the zone match.
    EXPECT_EQ(berlin, ReminderCalendar("en_US", "Europe/Berlin"));
    EXPECT_NE(berlin, german);
    EXPECT_NE(berlin, ReminderCalendar("en_US", "America/New_York"));
    const ReminderCalendar copy = german;
    EXPECT_EQ(copy.firstWeekday(), 2);
}
