/*
 * Checks the texts that cards show: progress amounts, the focus timer's clock and a table exported
 * as Markdown. Some records are read from JSON first, so their defaults and limits are checked
 * along with the formatting. The locale is passed into the amount formatter, so these tests leave
 * the default locale alone.
 */
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/ProgressAmounts.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/TableExport.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Reads a record from a JSON literal. A failed read is reported with its JSON but does not stop
// the test, which goes on with a default record.
template<class Record> Record cardLineRecord(const char *json)
{
    const auto record = Json<Record>::read(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(record.has_value()) << json;
    return record.value_or(Record{});
}

} // namespace

TEST(CardLineFormattingTest, ProgressAmountsAreReadAsTheRecordReadsThem)
{
    const ProgressAmounts empty = ProgressAmounts::of(cardLineRecord<FloatingProgress>("{}"));
    EXPECT_EQ(empty.current, 0);
    EXPECT_EQ(empty.target, 100);
    EXPECT_EQ(empty.style, ProgressAmounts::Style::number);
    EXPECT_FALSE(empty.unit.has_value());

    // Values out of range are pulled in and an unknown style falls back to number. The unit is
    // trimmed, then cut to 12 characters: ten for kilometres, a space and the p.
    const ProgressAmounts odd = ProgressAmounts::of(cardLineRecord<FloatingProgress>(
        R"({"current":-5,"target":0,"style":"dollars","unit":"  kilometres per hour "})"));
    EXPECT_EQ(odd.current, 0) << "no negatives unless allowed";
    EXPECT_EQ(odd.target, 1);
    EXPECT_EQ(odd.style, ProgressAmounts::Style::number);
    EXPECT_EQ(odd.unit, QStringLiteral("kilometres p"));

    // With negatives allowed, -5 stays. The target is capped at 999,999,999, and a unit of spaces
    // alone counts as none.
    const ProgressAmounts negative = ProgressAmounts::of(cardLineRecord<FloatingProgress>(
        R"({"current":-5,"allowsNegative":true,"target":2e12,"style":"currency","unit":"   "})"));
    EXPECT_EQ(negative.current, -5);
    EXPECT_EQ(negative.target, 999999999);
    EXPECT_EQ(negative.style, ProgressAmounts::Style::currency);
    EXPECT_FALSE(negative.unit.has_value());
}

TEST(CardLineFormattingTest, ProgressAmountsReadInTheLocale)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The Boolean given to formatted() asks for whole numbers. Without it a plain number keeps up
    // to six decimals, as a third shows, and drops trailing zeros, so 10 stays 10.
    ProgressAmounts pages{2.5, 10, ProgressAmounts::Style::number, QStringLiteral("Pages")};
    EXPECT_FALSE(pages.usesWholeNumbers());
    EXPECT_EQ(pages.formatted(2.5, false, us), QStringLiteral("2.5 Pages"));
    EXPECT_EQ(pages.formatted(10, false, us), QStringLiteral("10 Pages"));
    EXPECT_EQ(pages.formatted(1234567.125, false, german), QStringLiteral("1.234.567,125 Pages"));
    EXPECT_EQ(pages.formatted(1.0 / 3, false, us), QStringLiteral("0.333333 Pages"));
    // With the target at 10, moving current from 2.5 to 3 is enough to switch usesWholeNumbers()
    // to true.
    pages.current = 3;
    EXPECT_TRUE(pages.usesWholeNumbers());
    EXPECT_EQ(pages.formatted(3000, true, us), QStringLiteral("3,000 Pages"));

    // In currency style the unit is a currency code, accepted here in small letters. Whole amounts
    // omit the cents, others show two digits.
    const ProgressAmounts money{12, 50, ProgressAmounts::Style::currency, QStringLiteral("usd")};
    EXPECT_EQ(money.formatted(12, true, us), QStringLiteral("$12")) << "never the unit";
    EXPECT_EQ(money.formatted(12.5, false, us), QStringLiteral("$12.50"));
}

TEST(CardLineFormattingTest, TheTimerClockCountsDownOrUp)
{
    FloatingFocusTimer timer;
    timer.pausedInterval = 1500;
    const Date now(1000);
    EXPECT_EQ(timer.clockInterval(now), 1500) << "stopped: what it shows";
    // While a countdown runs, runMark is the moment it ends: 1060 less 1000 leaves 60. A mark
    // already passed gives 0, not a negative time.
    timer.runMark = Date(1060);
    EXPECT_EQ(timer.clockInterval(now), 60) << "running: the time left";
    timer.runMark = Date(900);
    EXPECT_EQ(timer.clockInterval(now), 0) << "run out";
    // For a stopwatch the same mark is the start of the current run: 1000 less 900 is 100, added
    // to the 30 already counted.
    timer.mode = FloatingFocusTimer::Mode::stopwatch;
    timer.pausedInterval = 30;
    EXPECT_EQ(timer.clockInterval(now), 130) << "a stopwatch adds the current run";
    timer.pausedInterval = std::nan("");
    timer.runMark.reset();
    EXPECT_EQ(timer.clockInterval(now), 0);

    struct Case
    {
        double seconds;
        QString text;
    };
    // Seconds are rounded before they are split, so 59.5 becomes a full minute. Hours appear from
    // 3600 on: 36061 is ten hours, one minute and one second. The clock stops at 99:59:59, and
    // negative or NaN input reads as zero.
    const Case cases[] = {
        {0, QStringLiteral("00:00")},
        {59.5, QStringLiteral("01:00")},
        {1500, QStringLiteral("25:00")},
        {3599.4, QStringLiteral("59:59")},
        {3600, QStringLiteral("1:00:00")},
        {36061, QStringLiteral("10:01:01")},
        {1e9, QStringLiteral("99:59:59")},
        {-5, QStringLiteral("00:00")},
        {std::nan(""), QStringLiteral("00:00")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatingFocusTimer::clockText(c.seconds), c.text) << c.seconds;
}

TEST(CardLineFormattingTest, ATableAsMarkdown)
{
    const FloatingTable table = cardLineRecord<FloatingTable>(R"({
        "columns":[{"title":"Item"},{"title":"","alignment":"center"},
                   {"title":"Cost","alignment":"trailing"}],
        "rows":[{"cells":[{"rawValue":"a|b"},{"rawValue":"line\r\nbreak\u2028x"},{"rawValue":"=1+1"}]},
                {"cells":[{"rawValue":"short"}]}]})");
    const auto plain = TableExport::MarkdownEscaping::off;
    // Even with escaping off, a pipe gets a backslash and a line break becomes <br>, since either
    // would break the row. CR LF gives a single <br>, and the formula =1+1 is written as its
    // result, 2.
    EXPECT_EQ(TableExport::markdownText(table, plain), QStringLiteral("| Item |   | Cost |\n"
                                                                      "| :--- | :---: | ---: |\n"
                                                                      "| a\\|b | line<br>break<br>x | 2 |\n"
                                                                      "| short |   |   |"));
    EXPECT_EQ(TableExport::markdownText(FloatingTable{}, plain), QStringLiteral("|  |\n|  |"));
}
