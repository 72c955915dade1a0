/*
 * Checks the rounding of a date up to a whole minute. A date already on the minute stays as it is,
 * anything later moves to the next minute, and a date that is not finite gives no value.
 */
#include "model/reminders/ReminderMinute.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

Date reminderMinuteTestAt(int year, int hour, int minute, int second)
{
    return Date::fromQDateTime(
        QDateTime(QDate(year, 5, 1), QTime(hour, minute, second), QTimeZone::utc()));
}

} // namespace

TEST(ReminderMinuteTest, ADateIsRoundedUpToTheNextWholeMinute)
{
    const Date quarterPast = reminderMinuteTestAt(2026, 10, 15, 0);
    const Date sixteenPast = reminderMinuteTestAt(2026, 10, 16, 0);
    // The smallest step is the next double above the exact minute, so even the tiniest excess must
    // round up. For a negative date up means towards zero: -90 seconds is -1.5 minutes and becomes
    // -1, which is -60.
    const struct
    {
        const char *name;
        Date date;
        Date minute;
    } cases[] = {
        {"on the minute", quarterPast, quarterPast},
        {"one second later", reminderMinuteTestAt(2026, 10, 15, 1), sixteenPast},
        {"a fifth of a second later", quarterPast.addingSeconds(0.2), sixteenPast},
        {"the smallest step later",
         Date(std::nextafter(quarterPast.secondsSinceReference(), 1e300)), sixteenPast},
        {"the last second", reminderMinuteTestAt(2026, 10, 15, 59), sixteenPast},
        {"before the reference date, up is towards it", Date(-90), Date(-60)},
        {"the reference date itself", Date(0), Date(0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reminderMinuteAtOrAfter(c.date), c.minute);
    }
}

TEST(ReminderMinuteTest, ANonFiniteDateGivesNoReminder)
{
    // NaN and both infinities have no minute to round to.
    for (const double seconds :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(reminderMinuteAtOrAfter(Date(seconds)), std::nullopt);
    }
}
