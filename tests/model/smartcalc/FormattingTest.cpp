/*
 * Fixes how results are written: plain numbers, percentages, durations, money and the hint that
 * follows a long duration. The values are mostly built by hand through two small helpers, so
 * rounding and signs can be checked apart from evaluation. The hint also depends on the note above
 * the result, where it looks for a start time. The locale is pinned in each test, since
 * separators, clock and time words follow it.
 */
#include "SmartCalcTestSupport.h"

#include "model/smartcalc/ResultFormatting.h"

using namespace SmartCalc;

namespace {

CurrencyStyle style(const char *symbol, bool suffix, bool spaced, const char *identity)
{
    return {QString::fromUtf8(symbol), suffix, spaced, QString::fromLatin1(identity)};
}

QString text(double amount, std::optional<CurrencyStyle> currency = {}, bool percent = false,
             bool duration = false)
{
    // The order has to match the members of Value: amount, currency, percent, duration.
    return formatValue({amount, currency, percent, duration});
}

} // namespace

// Ordinary fractions are cut to four places, so 2.123456 shows 2.1235, but small numbers keep
// their digits instead of becoming 0. A negative zero loses its sign.
TEST(SmartCalcFormatting, PlainPercentAndDuration)
{
    const PinnedLocale locale("en_US");
    EXPECT_EQ(text(0), QStringLiteral("0"));
    EXPECT_EQ(text(-0.0), QStringLiteral("0"));
    EXPECT_EQ(text(1234.5), QStringLiteral("1,234.5"));
    EXPECT_EQ(text(2.123456), QStringLiteral("2.1235"));
    EXPECT_EQ(text(0.00001234), QStringLiteral("0.00001234"));
    EXPECT_EQ(text(1.5e-16), QStringLiteral("1.5e-16"));
    EXPECT_EQ(text(0.15, {}, true), QStringLiteral("15%"));
    // Stands for 0.001%, which would mislead if shown as nothing.
    EXPECT_NE(text(0.00001, {}, true), QStringLiteral("0%"));
    // Amounts are minutes. 119.999 has to round before it is split into hours and minutes, or it
    // would show as 1h 60m. A negative duration has one sign in front of the whole.
    const struct
    {
        double minutes;
        const char *text;
    } durations[] = {{45, "45m"}, {7.5, "7.5m"}, {90, "1h 30m"}, {120, "2h"}, {119.999, "2h"},
                     {-90, "-1h 30m"}};
    for (const auto &d : durations)
        EXPECT_EQ(text(d.minutes, {}, false, true), QString::fromUtf8(d.text));
}

// Whole amounts show no decimals; others show as many as the currency uses, so $5.50 has two while
// 5.5 yen round to ¥6. -0.004 rounds to zero and drops its sign. A symbol made of letters gets a
// space before the number.
TEST(SmartCalcFormatting, Currencies)
{
    const PinnedLocale locale("en_US");
    const auto dollar = style("$", false, false, "USD");
    EXPECT_EQ(text(5, dollar), QStringLiteral("$5"));
    EXPECT_EQ(text(5.5, dollar), QStringLiteral("$5.50"));
    EXPECT_EQ(text(-0.004, dollar), QStringLiteral("$0"));
    EXPECT_EQ(text(-5, dollar), QStringLiteral("-$5"));
    EXPECT_EQ(text(5, style("CHF", false, false, "CHF")), QStringLiteral("CHF 5"));
    EXPECT_EQ(text(5, style("EUR", true, true, "EUR")), QStringLiteral("5 EUR"));
    EXPECT_EQ(text(5.5, style("¥", false, false, "JPY")), QStringLiteral("¥6"));
    // A code that is not known counts as having two decimals.
    EXPECT_EQ(currencyFractionDigits(QStringLiteral("XYZ")), 2);
    EXPECT_EQ(currencyFractionDigits(QStringLiteral("JPY")), 0);
    EXPECT_EQ(currencyFractionDigits(QStringLiteral("BHD")), 3);
    // The $100 + 10% of a line shows as money.
    EXPECT_EQ(formatValue(*evaluated(QStringLiteral("$100 + 10%"))), QStringLiteral("$110"));
}

TEST(SmartCalcFormatting, DurationHints)
{
    const PinnedLocale locale("en_US");
    EXPECT_EQ(durationHint(QString(), 0, 30), QString());
    EXPECT_EQ(durationHint(QString(), 0, 60), QStringLiteral(" (1h)"));
    // Two start times stand above the total and the nearer one counts: 10:00 plus 150 minutes is
    // 12:30 PM, where 9:00 would give 11:30 AM.
    const QString note = QStringLiteral("start: 9:00\nStart = 10:00\nwork = 150 min\ntotal =");
    const qsizetype position = note.indexOf(u"total");
    const QString hint = durationHint(note, position, 150);
    EXPECT_TRUE(hint.startsWith(QStringLiteral(" (2.5h) · done 12:30"))) << hint.toStdString();
    // The beginning and the end are checked apart, which leaves open what kind of space the locale
    // puts before PM.
    EXPECT_TRUE(hint.endsWith(QStringLiteral("PM"))) << hint.toStdString();
    // 22:30 plus 150 minutes passes midnight to 1:00, so the hint has to mark the next day.
    const QString late = QStringLiteral("début = 22:30\n");
    const QString overnight = durationHint(late, late.size(), 150);
    EXPECT_TRUE(overnight.contains(QStringLiteral("done 1:00"))) << overnight.toStdString();
    EXPECT_TRUE(overnight.endsWith(QStringLiteral(" +1d"))) << overnight.toStdString();
    // A negative duration has no finishing time, though a start time is there.
    EXPECT_FALSE(durationHint(late, late.size(), -150).contains(QStringLiteral("done")));
    EXPECT_FALSE(startTimeAbove(late, 0)); // a start line below the position does not count
}

// In German the word may be the end of a compound. The inner block ends the first pinned locale
// before the next one is set. Under a Japanese locale the English word still counts, but "times"
// does not.
TEST(SmartCalcFormatting, TimeWords)
{
    {
        const PinnedLocale locale("de_DE");
        EXPECT_TRUE(mentionsTimeWord(QStringLiteral("Gesamtzeit")));
    }
    const PinnedLocale locale("ja_JP");
    EXPECT_TRUE(mentionsTimeWord(QStringLiteral("total time")));
    EXPECT_FALSE(mentionsTimeWord(QStringLiteral("times")));
}
