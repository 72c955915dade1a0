/*
 * Evaluates formula functions from source text against small tables and compares the outcome as
 * text. Both shownResult overloads flatten a number, truth value, text or error into one string,
 * so a single list of pairs can cover unlike results. The environment pins the locale and time
 * zone that date functions read, and its clock has to be set before a formula asks for the current
 * day.
 */
#include "model/tables/formulas/FormulaDateFormats.h"
#include "tables/TableFormulaFixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// What a formula shows, as a short text: the value ("3", "abc", "TRUE") or the error text.
QString shownResult(const FloatingTable &table, const char *source, qint64 row = 0)
{
    const FormulaResult result = evaluated(table, QString::fromUtf8(source), row);
    if (!result)
        return formulaErrorText(result.error());
    // Seventeen significant digits tell any two doubles apart, so a rounding slip shows up instead
    // of being hidden by a shorter form.
    if (const double *number = std::get_if<double>(&*result))
        return QString::number(*number, 'g', 17);
    if (const bool *truth = std::get_if<bool>(&*result))
        return *truth ? u"TRUE"_s : u"FALSE"_s;
    // Dates arrive here as well: TODAY() yields text, which is why TODAY()+1 is expected to be
    // #VALUE!.
    return std::get<QString>(*result);
}

QString shownResult(const char *source)
{
    return shownResult(tableOf({"A"}, {{""}}), source);
}

class FormulaFunctions : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US", "America/New_York"};
};

TEST_F(FormulaFunctions, ComputeEachFunction)
{
    // Arguments are judged from the left and only as far as needed: AND(0;'x') is FALSE because 0
    // settles it, while AND('x';0) meets the bad text first. IF likewise ignores an error in the
    // branch it does not take. ROUND moves halves away from zero, MOD keeps the sign of the
    // dividend, and the text functions count whole displayed characters, so an accented letter, a
    // toned thumb and a flag have length 3.
    const std::pair<const char *, const char *> cases[] = {
        {"if(2>5;'big';'small')", "small"},
        {"IF('yes';1;2)", "#VALUE!"},
        {"IF(1>2;1)", "FALSE"},
        {"IF(TRUE;1;1/0)", "1"},
        {"CHOOSE(1/0)", "#DIV/0!"},
        {"IFERROR(1/0;'none')", "none"},
        {"IFERROR(1)", "#VALUE!"},
        {"ISERROR(NOPE)", "TRUE"},
        {"ISERROR(1)", "FALSE"},
        {"AND(0;'x')", "FALSE"},
        {"AND('x';0)", "#VALUE!"},
        {"OR()", "#VALUE!"},
        {"AND('true';1)", "TRUE"},
        {"OR(0;'TRUE')", "TRUE"},
        {"NOT(0)", "TRUE"},
        {"ROUND(2.5)", "3"},
        {"ROUND(-2.5)", "-3"},
        {"ROUND(1234;-2)", "1200"},
        {"ROUND(2.5;400)", "2.5"},
        {"ROUND(2.5;-400)", "0"},
        {"ROUNDUP(-1.21;1)", "-1.3"},
        {"ROUNDDOWN(-1.29;1)", "-1.2"},
        {"ROUNDUP(POWER(10;300);100)", "1.0000000000000001e+300"},
        {"INT(-2.5)", "-3"},
        {"ABS(-2)", "2"},
        {"MOD(-7;3)", "-1"},
        {"MOD(5;0)", "#DIV/0!"},
        {"FLOOR(7;2)", "6"},
        {"CEILING(7)", "7"},
        {"CEILING(7;0)", "#DIV/0!"},
        {"SQRT(-1)", "#VALUE!"},
        {"SQRT(16)", "4"},
        {"POWER(2;10)", "1024"},
        {"LEFT('abc')", "a"},
        {"LEFT('abc';-1)", ""},
        {"RIGHT('abc';5)", "abc"},
        {"RIGHT('abc';2)", "bc"},
        {"MID('abcdef';2;3)", "bcd"},
        {"MID('abc';0;2)", "ab"},
        {"MID('abc';4;1)", ""},
        {"MID('abc';2;-1)", ""},
        {"LEN(12.5)", "4"},
        {"LEN('e\u0301👍🏽🇩🇪')", "3"},
        {"LEFT('👍🏽🇩🇪x';2)", "👍🏽🇩🇪"},
        {"SUBSTITUTE('aAa';'a';'b')", "bAb"},
        {"SUBSTITUTE('abc';'';'x')", "abc"},
        {"TRIM('  a  b  ')", "a  b"},
        {"UPPER('straße')", "STRASSE"},
        {"LOWER('ÀB')", "àb"},
        {"PROPER('hello wORLD')", "Hello World"},
        {"CONCAT()", ""},
        {"CONCATENATE(1;'-';TRUE)", "1-TRUE"},
        {"ISNUMBER(1)", "TRUE"},
        {"ISTEXT(1)", "FALSE"},
        {"SUM(1;2)", "#NAME?"},
        {"AVERAGE(A1:A3)", "#VALUE!"},
        {"TODAY()+1", "#VALUE!"},
        {"LEFT('abc';POWER(10;10))", "#VALUE!"},
    };
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(shownResult(source), QString::fromUtf8(expected)) << source;
}

TEST_F(FormulaFunctions, IsBlankOnlyForAnEmptyCell)
{
    const FloatingTable table = tableOf({"A"}, {{""}, {" "}});
    EXPECT_EQ(shownResult(table, "ISBLANK(A1)"), u"TRUE");
    EXPECT_EQ(shownResult(table, "ISBLANK(A2)"), u"FALSE");
}

TEST_F(FormulaFunctions, SubstituteRefusesTextsPastTheLimit)
{
    // 1,000 characters, each becoming 100: 100,000 bytes.
    const QString thousand = QString(1000, u'a');
    // The byte array is a temporary, so its pointer is valid only until this statement ends.
    const FloatingTable table = tableOf({"A"}, {{thousand.toUtf8().constData()}});
    EXPECT_EQ(shownResult(table,
                          "SUBSTITUTE(A1;'a';'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
                          "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb')"),
              u"#VALUE!");
    // The same cell with a two-letter replacement stays small, which shows that the size of the
    // result is refused and not the input.
    EXPECT_EQ(shownResult(table, "LEN(SUBSTITUTE(A1;'a';'bb'))"), u"2000");
}

TEST_F(FormulaFunctions, ReadAndWriteDatesInTheLocaleAndZone)
{
    // 2024-03-05 15:30 in New York.
    const Date now = Date::fromQDateTime(
        QDateTime(QDate(2024, 3, 5), QTime(15, 30), QTimeZone("America/New_York")));
    // Must come before the formulas below, since TODAY() and NOW() read this clock.
    environment.clock().setWallTime(now);
    EXPECT_EQ(shownResult("TODAY()"), u"3/5/24");
    EXPECT_EQ(shownResult("YEAR(TODAY())"), u"2024");
    EXPECT_EQ(shownResult("DAY(NOW())"), u"5");
    EXPECT_EQ(shownResult("YEAR('2024-03-05')"), u"2024");
    EXPECT_EQ(shownResult("MONTH(' 2024-03-05\t')"), u"3");
    // 23:30 UTC is still the 5th in New York, 01:30 UTC the day before.
    EXPECT_EQ(shownResult("DAY('2024-03-05T23:30:00Z')"), u"5");
    // New York is five hours behind UTC in early March, so 01:30 UTC is 20:30 on the 4th.
    EXPECT_EQ(shownResult("DAY('2024-03-05T01:30:00Z')"), u"4");
    // The offset is applied first: 01:30 at +02:00 is 23:30 UTC on the 4th, still the 4th in New
    // York.
    EXPECT_EQ(shownResult("DAY('2024-03-05T01:30:00+02:00')"), u"4");
    EXPECT_EQ(shownResult("DAY('2024-03-05T01:30:00.5Z')"), u"#VALUE!");
    EXPECT_EQ(shownResult("YEAR('2024-02-30')"), u"#VALUE!");
    EXPECT_EQ(shownResult("YEAR('2024-03-05 10:00')"), u"#VALUE!");
    EXPECT_EQ(shownResult("YEAR('soon')"), u"#VALUE!");
    // The locale's own short form is readable too, so the text TODAY() returns can be passed to
    // YEAR.
    EXPECT_EQ(shownResult("YEAR('3/5/24')"), u"2024");
}

TEST(FormulaFunctionsLocales, WriteAndReadShortDates)
{
    const Date now = Date::fromQDateTime(
        QDateTime(QDate(2024, 3, 5), QTime(15, 30), QTimeZone("Europe/Berlin")));
    for (const auto &[locale, today] :
         {std::pair{"de_DE", u"05.03.24"}, std::pair{"fr_FR", u"05/03/2024"}}) {
        // Built anew for each locale and destroyed at the end of the pass, so two pinned
        // environments never overlap.
        PinnedTableEnvironment environment(locale, "Europe/Berlin", now);
        EXPECT_EQ(shownResult("TODAY()"), QString::fromUtf16(today)) << locale;
        // Feeds the written date back through the reader. Taking 05.03.24 month first would give 5
        // instead of 3.
        EXPECT_EQ(shownResult("MONTH(TODAY())"), u"3") << locale;
        EXPECT_EQ(shownResult("MONTH(NOW())"), u"3") << locale;
    }
}

} // namespace
