/*
 * Checks the filters that tell calculations from text that merely looks like one: dates, ranges,
 * telephone numbers and values after a colon. Several answers depend on the locale or on which
 * names are defined, so the same text is tried under different conditions. The last checks cover
 * the folding of digits, dashes and invisible marks, and the comparison of typed results with
 * formatted ones.
 */
#include "SmartCalcTestSupport.h"

#include "model/smartcalc/TextFilters.h"

using namespace SmartCalc;

// Dates with three parts are recognised under both locales, also with full-width or Arabic digits
// and with an invisible direction mark inside. "15.03" is a date in German but a decimal number in
// US English.
TEST(SmartCalcFilters, DatesPairsAndRanges)
{
    const QLocale us(QStringLiteral("en_US"));
    const QLocale german(QStringLiteral("de_DE"));
    for (const char *date : {"2024-3-15", "2024/03/15", "15/03/2024", "3-15-24", "15.03.2024",
                             "２０２４／０３／１５", "٢٠٢٤-٣-١٥", "2024-\u200E3-15"}) {
        EXPECT_TRUE(isDateLike(QString::fromUtf8(date), us)) << date;
        EXPECT_TRUE(isDateLike(QString::fromUtf8(date), german)) << date;
    }
    EXPECT_TRUE(isDateLike(QStringLiteral("15.03"), german));
    EXPECT_FALSE(isDateLike(QStringLiteral("15.03"), us));
    EXPECT_FALSE(isDateLike(QStringLiteral("2024-3"), us));
    // Two numbers alone are too little for isDateLike here, but the wider check accepts them.
    EXPECT_TRUE(isDateOrNumberPair(QStringLiteral("2024-3"), us));
    EXPECT_TRUE(isDateOrNumberPair(QStringLiteral("15/03"), us));
    EXPECT_TRUE(isRangeOfDates(QStringLiteral("3/4 - 5/6"), us));
    EXPECT_TRUE(isRangeOfDates(QStringLiteral("1.3.2024 – 5.3.2024"), us));
    EXPECT_TRUE(isRangeOfDates(QStringLiteral("2024-01-05 – 2024-02-01"), us));
    // Both sides have to look like dates, and a lone 5 does not.
    EXPECT_FALSE(isRangeOfDates(QStringLiteral("3/4 - 5"), us));
}

TEST(SmartCalcFilters, TelephoneNumbers)
{
    for (const char *phone : {"555-123-4567", "(555) 123-4567", "+1 555 123 4567", "555-1234",
                              "+44 20 7946 0958"})
        EXPECT_TRUE(isPhoneNumber(QString::fromUtf8(phone))) << phone;
    // Spaces around the hyphen make 555 - 1234 a subtraction. Digits without separators, groups of
    // the wrong size and a run of 16 digits are refused as well.
    for (const char *other : {"555 - 1234", "12-34567", "1234567", "12-34", "1234567890123456"})
        EXPECT_FALSE(isPhoneNumber(QString::fromUtf8(other))) << other;
}

TEST(SmartCalcFilters, ArithmeticSignalsAndColonValues)
{
    const QLocale us(QStringLiteral("en_US"));
    for (const char *signal : {"5 x 3", "10 plus 2", "15%", "(2)"})
        EXPECT_TRUE(hasArithmeticSignal(QString::fromUtf8(signal), us)) << signal;
    // The expected answer is worked out per row: true for "(2" alone, so an open bracket counts as
    // a signal even before it is closed, while 2024 and 5x3 without spaces do not.
    for (const char *none : {"2024", "5x3", "(2"})
        EXPECT_EQ(hasArithmeticSignal(QString::fromUtf8(none), us), QByteArray(none) == "(2") << none;

    const PinnedLocale locale("en_US");
    const Environment defined{{QStringLiteral("done"), Value{1}}};
    const auto colonValue = [&](const char *text, const Environment &environment = {}) {
        const QString value = QString::fromUtf8(text);
        // The tokens are read without a check, so the texts passed in have to be ones that
        // tokenize accepts.
        return isNonMathColonValue(*tokenize(value, std::nullopt, environment), value, environment);
    };
    EXPECT_TRUE(colonValue("done"));
    // The same word turns into mathematics once it is defined, so the environment has to reach
    // both the tokenizer and the filter.
    EXPECT_FALSE(colonValue("done", defined));
    EXPECT_FALSE(colonValue("big deal"));
    EXPECT_TRUE(colonValue("3-1"));
    EXPECT_TRUE(colonValue("9:00 - 17:00"));
    // Units on both sides keep 2h - 30m and 10% - 5% as calculations, unlike the bare 3-1. For
    // money it is the other way round: one amount makes a calculation, two do not.
    EXPECT_FALSE(colonValue("2h - 30m"));
    EXPECT_FALSE(colonValue("10% - 5%"));
    EXPECT_FALSE(colonValue("5 - $3"));
    EXPECT_TRUE(colonValue("$5 - $3"));
}

TEST(SmartCalcFilters, TypedResultsAndFolds)
{
    const QLocale us(QStringLiteral("en_US"));
    // The order of the arguments matters: a typed text may lack the group separators of the
    // formatted result, but may not add its own.
    EXPECT_TRUE(matchesFormattedResult(QStringLiteral("1234.5"), QStringLiteral("1,234.5"), us));
    EXPECT_FALSE(matchesFormattedResult(QStringLiteral("1,234.5"), QStringLiteral("1234.5"), us));
    EXPECT_TRUE(matchesFormattedResult(QStringLiteral("١٢٣"), QStringLiteral("123"), us));
    EXPECT_EQ(foldDigits(QStringLiteral("٥٪")), QStringLiteral("5%"));
    // The zero-width space disappears, and the full-width digits and hyphen become ASCII, so one
    // pattern can serve both forms.
    EXPECT_EQ(foldForPatterns(QStringLiteral("３\u200B－４")), QStringLiteral("3-4"));
    EXPECT_EQ(compactNumberText(QStringLiteral("1,234\u00A0€"), us), QStringLiteral("1234€"));
}
