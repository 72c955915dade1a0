/*
 * Checks the rules behind a month calendar: the days its grid holds, the order of the weekday
 * names, picking a day, paging by months and how a single day looks. The functions take the
 * ReminderCalendar as an argument, and its locale decides where a week begins. The tests therefore
 * run against a Sunday-first and a Monday-first calendar in the same time zone.
 */
#include "model/reminders/MonthCalendarRules.h"
#include "model/reminders/MonthCalendarTexts.h"
#include "model/reminders/ReminderCalendar.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const ReminderCalendar sundayFirst("en_US", "Europe/Berlin");
const ReminderCalendar mondayFirst("de_DE", "Europe/Berlin");

Date monthDay(const ReminderCalendar &calendar, int year, int month, int day, int hour = 0,
              int minute = 0, int second = 0)
{
    return calendar.date(year, month, day, hour, minute, second).value();
}

} // namespace

TEST(MonthCalendarRulesTest, TheGridHoldsOnlyTheWholeWeeksTheMonthNeeds)
{
    struct Case
    {
        const ReminderCalendar *calendar;
        int year;
        int month;
        qsizetype rows;
        int firstShownDay;
    };
    // For February 2027 a Sunday-first grid needs one leading day, and 1 + 28 = 29 days take five
    // weeks from 31 January. For January 2028 six leading days and 31 more make 37, so six weeks
    // from 26 December.
    const Case cases[] = {
        // February 2027 has 28 days and starts on a Monday.
        {&mondayFirst, 2027, 2, 4, 1},
        {&sundayFirst, 2027, 2, 5, 31},
        // January 2028 has 31 days and starts on a Saturday, the last of a Sunday-first week.
        {&sundayFirst, 2028, 1, 6, 26},
    };
    for (const Case &c : cases) {
        // The month is given as the 15th at 10:00, so the grid must find the first day and
        // midnight itself.
        const QList<Date> days =
            MonthCalendarRules::gridDays(monthDay(*c.calendar, c.year, c.month, 15, 10), *c.calendar);
        ASSERT_EQ(days.size(), 7 * c.rows) << c.year << c.month;
        EXPECT_EQ(c.calendar->fields(days.first()).day, c.firstShownDay) << c.year << c.month;
        EXPECT_EQ(c.calendar->weekday(days.first()), c.calendar->firstWeekday());
        EXPECT_EQ(c.calendar->fields(days.first()).hour, 0);
    }
}

TEST(MonthCalendarRulesTest, WeekdayNamesStartOnTheCalendarsFirstWeekday)
{
    const QList<QString> names = MonthCalendarTexts("en_US", "Europe/Berlin").weekdaySymbols();
    ASSERT_EQ(names.size(), 7);
    EXPECT_EQ(names.first(), u"Sun"_s);
    EXPECT_EQ(MonthCalendarRules::rotatedWeekdaySymbols(names, sundayFirst), names);
    // The names come in with Sunday first; a Monday-first calendar moves Sunday to the end.
    const QList<QString> monday = MonthCalendarRules::rotatedWeekdaySymbols(names, mondayFirst);
    EXPECT_EQ(monday.first(), u"Mon"_s);
    EXPECT_EQ(monday.last(), u"Sun"_s);
}

TEST(MonthCalendarRulesTest, PickingADayKeepsTheTimeAndPagingKeepsTheMonth)
{
    const Date chosen = monthDay(sundayFirst, 2027, 3, 10, 8, 30, 15);
    // The new day comes from the first argument and the time, 8:30:15, from the date chosen
    // before.
    EXPECT_EQ(MonthCalendarRules::selecting(monthDay(sundayFirst, 2027, 4, 2), chosen, sundayFirst),
              monthDay(sundayFirst, 2027, 4, 2, 8, 30, 15));
    const Date march = MonthCalendarRules::startOfMonth(chosen, sundayFirst);
    EXPECT_EQ(march, monthDay(sundayFirst, 2027, 3, 1));
    // Shifting by months carries over the year, forwards and backwards.
    EXPECT_EQ(MonthCalendarRules::shiftedMonth(march, 12, sundayFirst),
              monthDay(sundayFirst, 2028, 3, 1));
    EXPECT_EQ(MonthCalendarRules::shiftedMonth(march, -1, sundayFirst),
              monthDay(sundayFirst, 2027, 2, 1));
    EXPECT_EQ(MonthCalendarRules::shiftedMonth(march, -12, sundayFirst),
              monthDay(sundayFirst, 2026, 3, 1));
}

TEST(MonthCalendarRulesTest, PastDaysCannotBeChosenAndTodayCan)
{
    const Date now = monthDay(sundayFirst, 2027, 3, 10, 14, 0);
    const Date march = monthDay(sundayFirst, 2027, 3, 1);
    const Date selection = monthDay(sundayFirst, 2027, 3, 12, 9, 0);
    // Fixes the shown month, the selection and now, so that only the day varies.
    const auto look = [&](Date day) {
        return MonthCalendarRules::look(day, march, selection, now, sundayFirst);
    };
    const MonthCalendarRules::DayLook yesterday = look(monthDay(sundayFirst, 2027, 3, 9));
    EXPECT_TRUE(yesterday.past);
    EXPECT_FALSE(yesterday.choosable());
    // Midnight on 10 March is earlier than now, 14:00, yet the day is not past: whole days are
    // compared, not moments.
    const MonthCalendarRules::DayLook today = look(monthDay(sundayFirst, 2027, 3, 10));
    EXPECT_TRUE(today.today);
    EXPECT_TRUE(today.choosable());
    EXPECT_FALSE(today.selected);
    // Selected although the selection is at 9:00 and the day passed in is at midnight.
    EXPECT_TRUE(look(monthDay(sundayFirst, 2027, 3, 12)).selected);
    const MonthCalendarRules::DayLook april = look(monthDay(sundayFirst, 2027, 4, 1));
    EXPECT_FALSE(april.inMonth);
    EXPECT_FALSE(april.past);
}
