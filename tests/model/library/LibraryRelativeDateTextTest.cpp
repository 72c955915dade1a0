/*
 * Tests how a date is worded relative to a given present: "Just now", minutes, hours, "Yesterday"
 * or a plain date. Both times are passed in, so the wording does not depend on when the test runs.
 * The text follows the default locale, which the fixture sets to US English.
 */
#include "model/library/LibraryRelativeDateText.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

// Local wall times, so calendar days are the test machine's own; mid-June has no zone shift.
Date relativeDateLocalTime(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(2025, 6, day), QTime(hour, minute)));
}

} // namespace

class LibraryRelativeDateTextTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Also covers the test that switches to German, should it end before switching back.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(LibraryRelativeDateTextTest, WordsEachAgeByItsThreshold)
{
    struct Case
    {
        const char *what;
        Date date;
        Date now;
        QString expected;
    };
    const Date noon = relativeDateLocalTime(15, 12);
    // Counts round down: 90 seconds make 1 minute and 3599 seconds make 59. A future date reads as
    // "Just now". Past the hour both the age and the calendar day matter: 5 hours across midnight
    // stay in hours, while 20 hours across it become "Yesterday", yet 23 hours within one day are
    // still hours. 30 hours that reach back two calendar days give the date.
    const Case cases[] = {
        {"89 s", noon.addingSeconds(-89), noon, QStringLiteral("Just now")},
        {"90 s", noon.addingSeconds(-90), noon, QStringLiteral("1 min. ago")},
        {"59 min 59 s", noon.addingSeconds(-3599), noon, QStringLiteral("59 min. ago")},
        {"an hour", noon.addingSeconds(-3600), noon, QStringLiteral("1 hr. ago")},
        {"future", noon.addingSeconds(3600), noon, QStringLiteral("Just now")},
        {"yesterday evening, 5 h", relativeDateLocalTime(14, 21), relativeDateLocalTime(15, 2),
         QStringLiteral("5 hr. ago")},
        {"yesterday morning, 20 h", relativeDateLocalTime(14, 8), relativeDateLocalTime(15, 4),
         QStringLiteral("Yesterday")},
        {"earlier today, 23 h", relativeDateLocalTime(15, 0, 30), relativeDateLocalTime(15, 23, 30),
         QStringLiteral("23 hr. ago")},
        {"three days", relativeDateLocalTime(12, 9), noon, QStringLiteral("Jun 12, 2025")},
        {"two days, 30 h", relativeDateLocalTime(13, 23), relativeDateLocalTime(15, 5),
         QStringLiteral("Jun 13, 2025")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(libraryRelativeDateText(c.date, c.now), c.expected);
    }
}

TEST_F(LibraryRelativeDateTextTest, FollowsTheCurrentLocale)
{
    const Date noon = relativeDateLocalTime(15, 12);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = libraryRelativeDateText(noon.addingSeconds(-7200), noon);
    // The locale has to change back before the next call, as the text is made with the default in
    // force at that moment. 7200 seconds are two hours, so the digit 2 appears in the German text
    // as well.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_NE(german, libraryRelativeDateText(noon.addingSeconds(-7200), noon));
    EXPECT_TRUE(german.contains(QLatin1Char('2'))) << german.toStdString();
}
