/*
 * Checks, against tables of input and expected result, how a byte count is put into words and how
 * a note's characters, words and lines are counted. Both suites are aliases of one fixture, which
 * makes US English the default locale before a test and puts the earlier default back afterwards.
 * The functions under test take no locale argument, so the process-wide default is what they share
 * with the fixture.
 */
#include "model/noteinfo/ByteCountText.h"
#include "model/noteinfo/NoteTextStatistics.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

// The counts and texts below are those of an English locale.
class EnglishLocale : public ::testing::Test
{
protected:
    // The default locale is process-wide state, so a test sets it here rather than relying on what
    // ran before it.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale copies the current default. GoogleTest builds the fixture
    // before calling SetUp, so this holds the locale from before the switch to English.
    QLocale m_previous;
};

using ByteCountTextTest = EnglishLocale;
using NoteTextStatisticsTest = EnglishLocale;

} // namespace

TEST_F(ByteCountTextTest, WritesDecimalUnitsWithTheirOwnPrecision)
{
    // KB shows no decimals, MB at most one, GB and TB at most two, and trailing zeros are dropped.
    // Halves go up: 1500 gives 2 KB, and 1.005 GB gives 1.01 although the nearest double lies just
    // below 1.005. A value that rounds to 1000 moves up a unit, so 999.96 MB reads 1 GB. Negative
    // counts read as zero.
    const struct
    {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {-5, "0 bytes"},
        {0, "0 bytes"},
        {1, "1 byte"},
        {2, "2 bytes"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {1023, "1 KB"},
        {1024, "1 KB"},
        {1499, "1 KB"},
        {1500, "2 KB"},
        {1536, "2 KB"},
        {999'499, "999 KB"},
        {999'500, "1 MB"}, // rounds to 1000 KB, so written in the next unit
        {1'048'576, "1 MB"},
        {1'234'567, "1.2 MB"},
        {1'500'000, "1.5 MB"},
        {1'572'864, "1.6 MB"},
        {200'000'000, "200 MB"},
        {600'000'000, "600 MB"},
        {999'960'000, "1 GB"},
        {1'000'000'000, "1 GB"},
        {1'500'000'000, "1.5 GB"},
        {1'234'567'890, "1.23 GB"},
        {1'005'000'000, "1.01 GB"},
        {2'500'000'000, "2.5 GB"},
        {2'500'000'000'000, "2.5 TB"},
        {std::numeric_limits<qint64>::max(), "9,223,372.04 TB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ByteCountText::text(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST_F(ByteCountTextTest, FollowsTheLocaleDecimalSeparator)
{
    // Overrides the fixture's English for this test only; TearDown still restores the saved
    // locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ByteCountText::text(1'572'864), QStringLiteral("1,6 MB"));
}

TEST_F(NoteTextStatisticsTest, CountsGraphemeClustersAsCharacters)
{
    // The expected numbers are not QString lengths: the text with combining marks has five UTF-16
    // units but two characters.
    const struct
    {
        QString text;
        qsizetype characters;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {QStringLiteral("👨‍👩‍👧"), 1},           // joined family
        {QStringLiteral("🇩🇪🇫🇷"), 2},            // two flags
        {QStringLiteral("e\u0301a\u0308\u0323"), 2}, // combining marks stay with their letter
        {QStringLiteral("漢字かな"), 4},
        {QStringLiteral("a\r\nb"), 3}, // CR LF is one character
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteTextStatistics::characters(c.text), c.characters) << c.text.toStdString();
}

TEST_F(NoteTextStatisticsTest, CountsWordsByWordBoundaries)
{
    // Spaces and punctuation alone make no word, while an apostrophe or decimal point inside one
    // does not split it: Hello, world, It's, 3.5 and o'clock make five.
    const struct
    {
        QString text;
        qsizetype words;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("   \n\t "), 0},
        {QStringLiteral("!?, — …"), 0},
        {QStringLiteral("Hello, world! It's 3.5 o'clock"), 5},
        {QStringLiteral("one\ntwo\n\nthree"), 3},
        {QStringLiteral("café naïve"), 2},
        {QStringLiteral("cafe\u0301"), 1},
        {QStringLiteral("東京は晴れです"), 4}, // 東京 は 晴れ です, by the dictionary
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteTextStatistics::words(c.text), c.words) << c.text.toStdString();
}

TEST_F(NoteTextStatisticsTest, CountsLinesWithoutTrailingBreaks)
{
    // Trailing breaks do not count, and the rest gives one line more than its breaks: two breaks
    // in the fifth text make three lines. The last text has six different breaks, hence seven
    // lines. Its literal is split after \x0B because the f that follows is a hex digit and would
    // join the escape.
    const struct
    {
        QString text;
        qsizetype lines;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 1},
        {QStringLiteral("abc\n\n"), 1},
        {QStringLiteral("\n\n"), 0},
        {QStringLiteral("a\n\nb"), 3},
        {QStringLiteral("\n\na"), 3},   // leading blank lines count
        {QStringLiteral("a\r\nb\r\n"), 2}, // CR LF breaks once
        {QStringLiteral("a\rb\u2028c\u2029d\u0085e\x0B" "f\x0C" "g"), 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteTextStatistics::lines(c.text), c.lines) << c.text.toStdString();
}
