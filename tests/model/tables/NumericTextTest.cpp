/*
 * Checks how text becomes a number in a table, from cleaning it up to reading back what the table
 * itself displays. Normalising strips signs and spaces that depend on the locale and leaves a
 * plain form with a decimal point, which can then be parsed the same way everywhere. The
 * separators are passed in or come from the current table environment, and the C library's locale
 * must have no influence.
 */
#include "model/tables/NumericText.h"
#include "model/tables/TableNumberFormats.h"
#include "model/tables/TableNumberReading.h"
#include "model/values/LocalizedNumber.h"
#include "tables/TableFormulaFixture.h"

#include <QtCore/QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <locale.h>

namespace {

// The decimal separator comes first and the grouping separator second, so the same two characters
// swap places in the next constant.
const NumberSeparators pointLocale{QStringLiteral("."), QStringLiteral(",")};
const NumberSeparators commaLocale{QStringLiteral(","), QStringLiteral(".")};
const NumberSeparators narrowSpaceLocale{QStringLiteral(","), QStringLiteral("\u202F")};

} // namespace

TEST(NumericTextTest, NormalisesNumbersAsWritten)
{
    // Parentheses around the whole text mean a negative number: "(1,234.50)" loses its comma and
    // becomes "-1234.50". "(-5)" gives a single minus, while "(5" and "-(5)" are left alone
    // because the parentheses do not enclose the text. A currency sign with a combining accent is
    // not taken for a currency sign. Normalising does not decide whether the text is a number:
    // "skrive" merely loses its "kr".
    const struct
    {
        const NumberSeparators &separators;
        const char16_t *text;
        const char16_t *expected;
    } cases[] = {
        {pointLocale, u"(1,234.50)", u"-1234.50"},
        {pointLocale, u"USD 10", u"10"},
        {pointLocale, u"usd 10", u"10"},
        {pointLocale, u"12 %", u"12"},
        {pointLocale, u"\u2212 5", u"-5"},
        {pointLocale, u"\u2014 5", u"-5"},
        {pointLocale, u"(5", u"(5"},
        {pointLocale, u"-(5)", u"-(5)"},
        {pointLocale, u"(-5)", u"-5"},
        {pointLocale, u"\u200F42", u"42"},
        {pointLocale, u"\u2067\u00A3 3.5\u2069", u"3.5"},
        {pointLocale, u"$\u0301 5", u"$\u0301 5"},
        {pointLocale, u"skrive", u"sive"},
        {pointLocale, u"  \n", u""},
        {pointLocale, u"", u""},
        {commaLocale, u"\u20AC 1.234,5", u"1234.5"},
        {commaLocale, u"CHF 3,25", u"3.25"},
        {narrowSpaceLocale, u"1 234,5", u"1234.5"},
        {narrowSpaceLocale, u"1\u00A0234\u2009567,5", u"1234567.5"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(normalizedNumericText(text, c.separators), QString::fromUtf16(c.expected))
            << text.toStdString();
    }
}

TEST(NumericTextTest, SeparatorsComeFromTheLocale)
{
    for (const char *name : {"en_US", "de_DE", "fr_FR"}) {
        const QLocale locale(QString::fromLatin1(name));
        const NumberSeparators separators = NumberSeparators::ofIcuLocale(name);
        SCOPED_TRACE(name);
        // QLocale writes the text and the ICU separators read it, so the two sources must agree
        // for the number to survive.
        EXPECT_EQ(tableNumberValue(locale.toString(-1234.5, 'f', 1), separators), -1234.5);
    }
    EXPECT_EQ(NumberSeparators::ofIcuLocale("de_DE"),
              NumberSeparators(QStringLiteral(","), QStringLiteral(".")));
    // An unknown locale name falls back to a decimal point and a comma for grouping.
    EXPECT_EQ(NumberSeparators::ofIcuLocale("no such locale"), pointLocale);
}

TEST(NumericTextTest, ATableReadsBackTheNumbersItShows)
{
    // The separators a table reads with and the formats it shows with come from one locale
    // reading: a shown number, currency or grouped figure reads back as itself.
    for (const char *name : {"en_US", "de_DE", "fr_FR"}) {
        // Pinned before the formats are fetched, since neither they nor readTableNumber are told a
        // locale in these calls.
        PinnedTableEnvironment environment(name);
        SCOPED_TRACE(name);
        const TableNumberFormats &formats = TableEnvironment::current().numberFormats();
        // None of these values needs more than two decimals, so showing them as currency or with
        // three places loses nothing and exact equality can be expected.
        for (double x : {-1234567.25, 0.5, 1e6}) {
            EXPECT_EQ(readTableNumber(*formats.decimal(x)), x);
            EXPECT_EQ(readTableNumber(*formats.currency(x)), x);
            EXPECT_EQ(readTableNumber(*formats.withPlaces(x, NumberStyle::decimal, 3)), x);
        }
    }
}

TEST(NumericTextTest, OneNumberReadingWhateverTheProcessLocale)
{
    // Qt sets the C library's locale from the environment; a decimal comma there must not
    // change how a table reads "1.5".
    const char *previous = setlocale(LC_NUMERIC, nullptr);
    // The returned pointer belongs to the C library and a later setlocale may overwrite it, so the
    // name is copied first.
    const std::string restore = previous ? previous : "C";
    setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(parseCNumber(u"1.5"), 1.5);
    // The setting holds for the whole process, so it is put back before the remaining checks and
    // other tests run.
    setlocale(LC_NUMERIC, restore.c_str());

    EXPECT_EQ(parseCNumber(u" 1"), std::nullopt) << "no leading space";
    EXPECT_EQ(parseCNumber(u"1 "), std::nullopt) << "the whole text";
    EXPECT_EQ(parseCNumber(u""), std::nullopt);
    EXPECT_EQ(parseCNumber(u"1e999"), std::nullopt) << "beyond the double range";
    EXPECT_EQ(parseCNumber(u"-1e999"), std::nullopt);
    // Hexadecimal, infinity and not-a-number spellings are accepted, unlike decimal text that is
    // too large for a double.
    EXPECT_EQ(parseCNumber(u"0x10"), 16);
    EXPECT_TRUE(std::isinf(*parseCNumber(u"Infinity")));
    EXPECT_TRUE(std::isnan(*parseCNumber(u"nan")));
    // The text is 1, a null character and 2. Stopping at the null would wrongly give 1, so the
    // full length has to count.
    EXPECT_EQ(parseCNumber(QStringLiteral("1\u00002")), std::nullopt);
    // Unlike parseCNumber, this reading takes separators and understands grouping and parentheses;
    // text that is still no number gives nothing.
    EXPECT_EQ(tableNumberValue(u"(1,234.50)", pointLocale), -1234.5);
    EXPECT_EQ(tableNumberValue(u"abc", pointLocale), std::nullopt);
}
