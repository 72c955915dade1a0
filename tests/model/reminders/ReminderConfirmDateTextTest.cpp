/*
 * Checks the labels that confirm a reminder's date: a long one with a day word and the time, and a
 * day-only one for the confirm bar. Both functions compare the date with a given "now" and take
 * their words, clock style and time zone from a ReminderDateTexts. The tests vary the date, the
 * locale and the zone in turn around Tuesday 10 March 2026.
 */
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// In New York: the zone decides the day and the evening, not UTC.
Date confirmDateInNewYork(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(
        QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone("America/New_York")));
}

} // namespace

TEST(ReminderConfirmDateTextTest, NamesTheDayFromNowThenTheTime)
{
    const ReminderDateTexts texts("en_US", "America/New_York");
    // Tuesday 10 March 2026, 9:00.
    const Date now = confirmDateInNewYork(10, 9);
    // The evening starts at 18:00 and has a word only for today: 20:00 the next day is still
    // "Tomorrow". Later dates get their weekday alone, even ten days ahead.
    const struct
    {
        Date date;
        QString day;
    } cases[] = {
        {confirmDateInNewYork(10, 17, 59), u"Today"_s},
        {confirmDateInNewYork(10, 18), u"Tonight"_s},
        {confirmDateInNewYork(10, 23, 30), u"Tonight"_s},
        {confirmDateInNewYork(11, 8), u"Tomorrow"_s},
        {confirmDateInNewYork(11, 20), u"Tomorrow"_s},
        {confirmDateInNewYork(12, 9), u"Thu"_s},
        {confirmDateInNewYork(20, 9), u"Fri"_s},
    };
    for (const auto &entry : cases) {
        // The time is written by the same texts object, so these cases test only the day word and
        // the separator.
        EXPECT_EQ(reminderConfirmDateText(entry.date, now, texts),
                  entry.day + u" · " + texts.time(entry.date))
            << entry.day.toStdString();
    }
    EXPECT_TRUE(reminderConfirmDateText(confirmDateInNewYork(10, 18), now, texts)
                    .startsWith(u"Tonight · 6:00"));
    // The evening begins in the texts' zone: 14:00 in New York is 18:00 in UTC.
    const ReminderDateTexts utc("en_US", "UTC");
    EXPECT_TRUE(
        reminderConfirmDateText(confirmDateInNewYork(10, 13), now, utc).startsWith(u"Today"));
    EXPECT_TRUE(
        reminderConfirmDateText(confirmDateInNewYork(10, 14), now, utc).startsWith(u"Tonight"));
    // The same moment is still "Today" in New York, where it is 14:00.
    EXPECT_TRUE(
        reminderConfirmDateText(confirmDateInNewYork(10, 14), now, texts).startsWith(u"Today"));
}

TEST(ReminderConfirmDateTextTest, TheConfirmBarNamesTodayTomorrowElseTheDate)
{
    const ReminderDateTexts texts("en_US", "America/New_York");
    const Date now = confirmDateInNewYork(10, 9);
    // At 21:00 the long label would say "Tonight"; the bar keeps to the plain day.
    EXPECT_EQ(reminderConfirmDayText(confirmDateInNewYork(10, 21), now, texts), u"Today")
        << "no evening word beside the bar's time";
    EXPECT_EQ(reminderConfirmDayText(confirmDateInNewYork(11, 8), now, texts), u"Tomorrow");
    // Two days ahead the bar already gives the full date, where the long label gives a weekday.
    EXPECT_EQ(reminderConfirmDayText(confirmDateInNewYork(12, 9), now, texts), u"Mar 12, 2026");
}

TEST(ReminderConfirmDateTextTest, WritesTheWholeLabelInTheLocalesClock)
{
    const ReminderDateTexts english("en_US", "America/New_York");
    // Only the language differs from the English texts; the zone stays New York, so 21:30 there is
    // written as 21:30.
    const ReminderDateTexts german("de_DE", "America/New_York");
    // Tuesday 10 March 2026, 9:00; ICU writes a narrow no-break space before the day period.
    const Date now = confirmDateInNewYork(10, 9);
    const struct
    {
        // A reference, so the two texts objects must outlive the table of cases.
        const ReminderDateTexts &texts;
        Date date;
        QString label;
    } cases[] = {
        {english, confirmDateInNewYork(10, 17, 59), u"Today · 5:59\u202FPM"_s},
        {english, confirmDateInNewYork(10, 18), u"Tonight · 6:00\u202FPM"_s},
        // Already past today still reads as today; yesterday as its weekday.
        {english, confirmDateInNewYork(10, 7), u"Today · 7:00\u202FAM"_s},
        {english, confirmDateInNewYork(9, 21, 30), u"Mon · 9:30\u202FPM"_s},
        // A week ahead is its weekday alone, the same as two weeks ahead.
        {english, confirmDateInNewYork(17, 9), u"Tue · 9:00\u202FAM"_s},
        {english, confirmDateInNewYork(24, 9), u"Tue · 9:00\u202FAM"_s},
        {german, confirmDateInNewYork(11, 21, 30), u"Morgen · 21:30"_s},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(reminderConfirmDateText(entry.date, now, entry.texts), entry.label);
}
