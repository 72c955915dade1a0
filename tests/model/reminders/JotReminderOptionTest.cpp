/*
 * Checks the reminder presets: the date each one gives from a fixed "now", the options offered for
 * a note, and a menu title. The first test works in UTC with a table of cases, and the last
 * repeats the presets in the machine's own time zone, so fireDate is shown to follow the zone it
 * is passed.
 */
#include "model/reminders/JotReminderOption.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using ReminderOption = JotReminderOption;

namespace {

// Gives a moment in March 2026, read as UTC.
Date optionAt(int day, int hour, int minute, int second = 0)
{
    return Date::fromQDateTime(
        QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), QTimeZone::utc()));
}

} // namespace

TEST(JotReminderOptionTest, EachPresetHasItsDateFromNow)
{
    const QTimeZone utc = QTimeZone::utc();
    struct Case
    {
        ReminderOption option;
        Date now;
        std::optional<Date> fires;
    };
    // The two short presets add an exact span and keep the seconds, so 10:00:30 becomes 10:15:30.
    // Tonight means 19:00 today only while that is still later than now; at 19:00 sharp it moves
    // to the next day. Tomorrow morning is 9:00 on the next calendar day, which from 31 March is 1
    // April. Picking a date and clearing have no date of their own.
    const Case cases[] = {
        {ReminderOption::in15min, optionAt(10, 10, 0, 30), optionAt(10, 10, 15, 30)},
        {ReminderOption::in1hour, optionAt(10, 10, 0, 30), optionAt(10, 11, 0, 30)},
        {ReminderOption::tonight, optionAt(10, 18, 59), optionAt(10, 19, 0)},
        {ReminderOption::tonight, optionAt(10, 19, 0), optionAt(11, 19, 0)}, // not later than now
        {ReminderOption::tonight, optionAt(10, 20, 10), optionAt(11, 19, 0)},
        {ReminderOption::tomorrowMorning, optionAt(31, 23, 30),
         Date::fromQDateTime(QDateTime(QDate(2026, 4, 1), QTime(9, 0), utc))},
        {ReminderOption::pickDateTime, optionAt(10, 10, 0), std::nullopt},
        {ReminderOption::clear, optionAt(10, 10, 0), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JotReminderOptions::fireDate(c.option, c.now, utc), c.fires)
            << JotReminderOptions::title(c.option).toStdString();
}

TEST(JotReminderOptionTest, ClearingIsOfferedLastAndOnlyForANoteWithAReminder)
{
    // Without a reminder there is nothing to clear, so one option fewer is offered.
    EXPECT_EQ(JotReminderOptions::offeredOptions(false).size(), 5);
    const QList<ReminderOption> withReminder = JotReminderOptions::offeredOptions(true);
    ASSERT_EQ(withReminder.size(), 6);
    EXPECT_EQ(withReminder.last(), ReminderOption::clear);
    EXPECT_EQ(JotReminderOptions::title(ReminderOption::pickDateTime), u"Pick date & time…"_s);
}

TEST(JotReminderOptionTest, PresetsFollowTheLocalCalendar)
{
    const QTimeZone local = QTimeZone::systemTimeZone();
    // A QDateTime built without a zone is in local time, which matches the system zone passed to
    // fireDate.
    const auto localTime = [](int day, int hour, int minute, int second) {
        return Date::fromQDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute, second)));
    };
    EXPECT_EQ(JotReminderOptions::fireDate(ReminderOption::in15min, localTime(2, 10, 0, 30), local),
              localTime(2, 10, 15, 30));
    EXPECT_EQ(JotReminderOptions::fireDate(ReminderOption::in1hour, localTime(2, 10, 0, 30), local),
              localTime(2, 11, 0, 30));
    EXPECT_EQ(JotReminderOptions::fireDate(ReminderOption::tonight, localTime(2, 20, 10, 0), local),
              localTime(3, 19, 0, 0));
    EXPECT_EQ(JotReminderOptions::fireDate(ReminderOption::tonight, localTime(2, 18, 59, 0), local),
              localTime(2, 19, 0, 0));
    EXPECT_EQ(
        JotReminderOptions::fireDate(ReminderOption::tomorrowMorning, localTime(2, 8, 0, 0), local),
        localTime(3, 9, 0, 0));
    EXPECT_EQ(JotReminderOptions::fireDate(ReminderOption::clear, localTime(2, 8, 0, 0), local),
              std::nullopt);
}
