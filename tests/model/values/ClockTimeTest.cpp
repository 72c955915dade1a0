/*
 * Reads typed clock times under several locales and compares them with the expected hour and
 * minute. The case list drives parseClockTime with a locale, a reference hour and a strict flag;
 * the other tests check the splitting, number reading and day-period helpers and the choice
 * between 12- and 24-hour clocks. An empty result stands for text that is not accepted as a time.
 */
#include "model/values/ClockTime.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

struct ClockTimeCase
{
    const char *locale;
    QString text;
    // The hour being edited, from 0 to 23. It decides which half of the day an ambiguous hour
    // falls in.
    int referenceHour;
    bool strict;
    std::optional<ClockTime> expected;
};

} // namespace

TEST(ClockTimeTest, TypedTimesReadAsTheirLocaleWritesThem)
{
    const std::optional<ClockTime> none;
    // With reference hour 15, a typed 7 becomes 19:00 and 12 stays noon; with 9, they become 07:00
    // and midnight. Bare digits give their last two to the minutes, so 930 is 9:30 before the
    // afternoon turns it into 21:30, while 17 in 1745 is already unambiguous. Minutes after a
    // colon need two digits. Strict reading does not shift: 7:30 stays in the morning even with
    // reference hour 15. Clock words belong to their locale, so 14h30 is read in French but not in
    // English.
    const QList<ClockTimeCase> cases{
        // A 12-hour locale places a bare hour in the half of the day being edited.
        {"en_US", "7", 15, false, ClockTime{19, 0}},
        {"en_US", "7:05", 15, false, ClockTime{19, 5}},
        {"en_US", "12", 15, false, ClockTime{12, 0}},
        {"en_US", "12", 9, false, ClockTime{0, 0}},
        {"en_US", "7", 9, false, ClockTime{7, 0}},
        // The digits split before the half of the day is chosen.
        {"en_US", "930", 3, false, ClockTime{9, 30}},
        {"en_US", "930", 15, false, ClockTime{21, 30}},
        {"en_US", "1745", 3, false, ClockTime{17, 45}},
        // A 24-hour locale takes the hour as written.
        {"de_DE", "7", 15, false, ClockTime{7, 0}},
        {"de_DE", "19", 3, false, ClockTime{19, 0}},
        {"en_US", "12345", 0, false, none},
        {"en_US", "9:5", 0, false, none},
        {"en_US", "123:45", 0, false, none},
        {"de_DE", "9.30", 0, false, ClockTime{9, 30}},
        {"de_DE", "9:30", 0, false, ClockTime{9, 30}},
        {"de_DE", "9 : 30", 0, false, ClockTime{9, 30}},
        {"en_US", "12 am", 15, false, ClockTime{0, 0}},
        {"en_US", "12 pm", 3, false, ClockTime{12, 0}},
        {"en_US", "1 pm", 3, false, ClockTime{13, 0}},
        {"en_US", "0 am", 3, false, none},
        {"en_US", "13 pm", 3, false, none},
        {"de_DE", "24:00", 3, false, none},
        {"de_DE", "23:60", 3, false, none},
        {"en_US", "7 P.M.", 3, false, ClockTime{19, 0}},
        {"en_US", "7pm", 3, false, ClockTime{19, 0}},
        {"en_US", "7:15 PM", 3, false, ClockTime{19, 15}},
        {"en_US", "pm 7", 3, false, none},
        // Strict reading wants a clock word or a day period for a bare number.
        {"en_US", "7", 15, true, none},
        {"en_US", "930", 15, true, none},
        {"en_US", "7 pm", 3, true, ClockTime{19, 0}},
        {"en_US", "19:30", 3, true, ClockTime{19, 30}},
        {"en_US", "7:30", 15, true, ClockTime{7, 30}},
        {"de_DE", "15 uhr", 3, true, ClockTime{15, 0}},
        {"fr_FR", "14h30", 3, false, ClockTime{14, 30}},
        {"fr_FR", "14h", 3, false, ClockTime{14, 0}},
        {"en_US", "14h30", 3, false, none},
        {"nl_NL", "9 uur", 15, false, ClockTime{9, 0}},
        {"en_US", QString::fromUtf8("٩:٣٠"), 3, true, ClockTime{9, 30}},
        {"en_US", QString::fromUtf8("１０:１５"), 3, true, ClockTime{10, 15}},
        {"en_US", "", 3, false, none},
    };
    for (const ClockTimeCase &c : cases) {
        // Names the failing row with its inputs, since the comparison below is the same line for
        // all of them.
        SCOPED_TRACE(QStringLiteral("%1 \"%2\" ref %3%4")
                         .arg(QLatin1StringView(c.locale), c.text)
                         .arg(c.referenceHour)
                         .arg(c.strict ? " strict" : "")
                         .toStdString());
        EXPECT_EQ(ClockTimeParsing::parseClockTime(c.text, QLocale(QLatin1StringView(c.locale)),
                                                   c.referenceHour, c.strict),
                  c.expected);
    }
}

TEST(ClockTimeTest, PiecesSplitAtColonsAndDotsAndDigitsAreStrict)
{
    using ClockTimeParsing::parseClockTimeComponent;
    using ClockTimeParsing::splitClockTimeParts;
    // The number limits the splits, with -1 for no limit, and the flag drops empty pieces.
    EXPECT_EQ(splitClockTimeParts(u"1:2.3", -1, false), QStringList({"1", "2", "3"}));
    EXPECT_EQ(splitClockTimeParts(u"1::2", -1, false), QStringList({"1", "", "2"}));
    EXPECT_EQ(splitClockTimeParts(u"1::2", -1, true), QStringList({"1", "2"}));
    // One split gives two pieces, and the second keeps its remaining separator.
    EXPECT_EQ(splitClockTimeParts(u"1:2:3", 1, false), QStringList({"1", "2:3"}));
    EXPECT_EQ(parseClockTimeComponent(u" 07 "), 7);
    // Blanks around the digits are accepted but a sign is not, even though a general number reader
    // might take it.
    EXPECT_EQ(parseClockTimeComponent(u"+7"), std::nullopt);
    EXPECT_EQ(parseClockTimeComponent(u""), std::nullopt);
    // Too many digits for an integer give no value instead of a wrapped one.
    EXPECT_EQ(parseClockTimeComponent(u"99999999999999999999"), std::nullopt);
    // Dots and inner spaces vanish and case is lowered, so the different spellings of a marker
    // compare equal.
    EXPECT_EQ(ClockTimeParsing::normalizedDayPeriodMarker(u"P. M.", QLocale("en_US")), "pm");
}

TEST(ClockTimeTest, TwelveHourClocksFollowTheLocalesPreferredPattern)
{
    EXPECT_TRUE(ClockTimeParsing::localeUsesTwelveHourClock(QLocale("en_US")));
    EXPECT_FALSE(ClockTimeParsing::localeUsesTwelveHourClock(QLocale("de_DE")));
    EXPECT_FALSE(ClockTimeParsing::localeUsesTwelveHourClock(QLocale("fr_FR")));
}
