/*
 * Checks the text side of progress cards in both directions: numbers written as amounts and
 * percents for a locale, and typed text read back into numbers and whole cards. The free functions
 * take their locale as an argument, while ProgressCardFormatters is tested under the process's
 * default locale, which ProgressLocaleTest sets and puts back. The input tests go from single
 * numbers in promptNumber() to cardFromSetupForm(), which yields a card or the field that stopped
 * it.
 */
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/ProgressAmounts.h"
#include "model/objects/cards/ProgressInput.h"
#include "TestValues.h"

#include <QtCore/QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The two locales swap the decimal and grouping signs and place the currency symbol on opposite
// sides, so output in the wrong locale can't pass by chance.
const QLocale progressUsLocale(QLocale::English, QLocale::UnitedStates);
const QLocale progressGermanLocale(QLocale::German, QLocale::Germany);

// The process's locale for one test.
class ProgressLocaleTest : public testing::Test
{
protected:
    void useLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    // The default locale is shared by the whole process. Without this step a German default would
    // leak into whichever test runs next.
    void TearDown() override { QLocale::setDefault(m_before); }

private:
    // A default-constructed QLocale takes the current default. The fixture is constructed before
    // the test body runs, so this is the value from before useLocale().
    QLocale m_before;
};

// Sets only what the formatters are tested on; other fields keep the record's defaults, including
// its id.
FloatingProgress progressCard(double current, double target, std::optional<QString> unit = {},
                              ProgressValueStyle style = ProgressValueStyle::number)
{
    FloatingProgress record;
    record.current = current;
    record.target = target;
    record.unit = std::move(unit);
    record.style = style;
    return record;
}

} // namespace

TEST(ProgressFormattingTest, AmountsReadAsTheLocaleWritesNumbersAndMoney)
{
    // Passed in the currency cases as well, where the expected texts show that it is ignored.
    const std::optional<QString> km = u"km"_s;
    struct Case
    {
        double value;
        bool currency;
        // Chooses the form without fraction digits: with currency, true gives $12 and false gives
        // $12.50.
        bool whole;
        QLocale locale;
        QString text;
    };
    // Plain numbers show at most six decimals, as 1/3 does. The two non-finite values both read as
    // 0, but the number case keeps its unit while the currency case shows no symbol.
    const Case cases[] = {
        {3000, false, true, progressUsLocale, u"3,000 km"_s},
        {2.5, false, false, progressUsLocale, u"2.5 km"_s},
        {1.0 / 3, false, false, progressUsLocale, u"0.333333 km"_s},
        // Half to even at the last digit.
        {0.0000025, false, false, progressUsLocale, u"0.000002 km"_s},
        {1234567.125, false, false, progressGermanLocale, u"1.234.567,125 km"_s},
        {12, true, true, progressUsLocale, u"$12"_s},
        {12.5, true, false, progressUsLocale, u"$12.50"_s},
        {-5, true, true, progressUsLocale, u"-$5"_s},
        {12.5, true, false, progressGermanLocale, u"12,50\u00A0€"_s},
        // Not a number, or infinite: never an integer conversion of it.
        {notANumber, false, false, progressUsLocale, u"0 km"_s},
        {infinity, true, true, progressUsLocale, u"0"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatProgressAmount(c.value, c.currency, km, c.whole, c.locale), c.text)
            << c.value << (c.currency ? " currency " : " number ") << c.locale.name().toStdString();
}

TEST(ProgressFormattingTest, WholePercentIsHeldToZeroThroughAHundred)
{
    EXPECT_EQ(wholePercent(30, 100), 30);
    // 99.6 reaches 100 by rounding, while 150 in the next line reaches it by the upper limit.
    EXPECT_EQ(wholePercent(99.6, 100), 100);
    EXPECT_EQ(wholePercent(150, 100), 100);
    EXPECT_EQ(wholePercent(-20, 100), 0);
    // A target of zero or less gives 0 instead of a division by zero or a percent with its sign
    // turned round.
    EXPECT_EQ(wholePercent(5, 0), 0);
    EXPECT_EQ(wholePercent(5, -3), 0);
    // NaN compares false with both limits, so clamping alone would not stop it before the
    // conversion to an integer.
    EXPECT_EQ(wholePercent(notANumber, 100), 0);
    EXPECT_EQ(wholePercent(5, infinity), 0);
}

TEST_F(ProgressLocaleTest, ACardShowsFractionsItsRecordDoesNotHoldAndPercentsUnclamped)
{
    // Comes before the formatters are made, since they take no locale argument and depend on the
    // default.
    useLocale(progressUsLocale);
    ProgressCardFormatters formatters;
    FloatingProgress card = progressCard(3, 10, u"km"_s);
    EXPECT_EQ(formatters.amount(3, card), u"3 km"_s);
    // The card's own 3 and 10 are whole, yet the amount passed in decides about the fraction;
    // otherwise the step would read as 0 or 1.
    EXPECT_EQ(formatters.amount(0.5, card), u"0.5 km"_s) << "a step of 0.5 on a whole card";
    EXPECT_EQ(formatters.percent(99.6, 100), u"100%"_s);
    // Unlike wholePercent(), which stops at 100 and 0, the card text shows how far a value lies
    // outside the range.
    EXPECT_EQ(formatters.percent(150, 100), u"150%"_s);
    EXPECT_EQ(formatters.percent(-20, 100), u"-20%"_s);

    // A new style drops the cached formatters; a new title keeps them.
    FloatingProgress money = card;
    money.style = ProgressValueStyle::currency;
    // Takes the record before and after the change. It must run before the next amount() call, or
    // that call could still use the number style. The unit km is still in the copied record.
    formatters.follow(card, money);
    EXPECT_EQ(formatters.amount(3, money), u"$3"_s) << "currency never shows the unit";
    EXPECT_EQ(formatters.amount(3.25, money), u"$3.25"_s);

    useLocale(progressGermanLocale);
    // A new set is made after the locale changes, so nothing cached under the US locale is
    // involved.
    ProgressCardFormatters inGerman;
    EXPECT_EQ(inGerman.amount(1.5, progressCard(1.5, 10)), u"1,5"_s);
    EXPECT_EQ(inGerman.percent(30, 100), u"30\u00A0%"_s);
}

TEST(ProgressInputTest, PromptsTakeWholeNumbersOfTheLocaleWithinTheirRange)
{
    using ProgressInput::promptNumber;
    EXPECT_EQ(promptNumber(u"1,5", progressGermanLocale, 0, 999'999'999), 1.5);
    // Outer spaces and the locale's grouping signs are accepted along with its decimal sign.
    EXPECT_EQ(promptNumber(u" 1,234.5 ", progressUsLocale, 0, 999'999'999), 1234.5);
    EXPECT_EQ(promptNumber(u"$40", progressUsLocale, 0, 999'999'999), 40);
    // U+2212 is the typographic minus sign, which is accepted like the ASCII hyphen.
    EXPECT_EQ(promptNumber(u"\u22123", progressUsLocale, -999'999'999, 999'999'999), -3);
    // The upper bound is inclusive.
    EXPECT_EQ(promptNumber(u"999999999", progressUsLocale, 0.000001, 999'999'999), 999'999'999);
    EXPECT_EQ(promptNumber(u"-5", progressUsLocale, 0, 999'999'999), std::nullopt);
    EXPECT_EQ(promptNumber(u"2,000,000,000", progressUsLocale, 0, 999'999'999), std::nullopt)
        << "refused, not cut to the ceiling";
    EXPECT_EQ(promptNumber(u"abc", progressUsLocale, 0.000001, 999'999'999), std::nullopt);
    // A tiny positive minimum is how a caller demands a number above zero: 0 lies below 0.000001.
    // promptNumberError() picks its wording from the same minimum, so 0 and negative minimums get
    // the plain message.
    EXPECT_EQ(promptNumber(u"0", progressUsLocale, 0.000001, 999'999'999), std::nullopt);
    EXPECT_EQ(ProgressInput::promptNumberError(0.000001), u"Enter a number greater than zero."_s);
    EXPECT_EQ(ProgressInput::promptNumberError(0), u"Enter a number."_s);
    EXPECT_EQ(ProgressInput::promptNumberError(-999'999'999), u"Enter a number."_s);

    EXPECT_EQ(ProgressInput::editableNumber(1234.5, progressUsLocale), u"1234.5"_s) << "no grouping";
    EXPECT_EQ(ProgressInput::editableNumber(2.5, progressGermanLocale), u"2,5"_s);
    EXPECT_EQ(ProgressInput::editableNumber(100, progressGermanLocale), u"100"_s);
}

TEST(ProgressInputTest, TheSetupFormMakesACardOrNamesTheFirstBadField)
{
    using ProgressInput::SetupField;
    // The card that the form fills in. It gets its id here so that the result can be compared with
    // it as a whole.
    FloatingProgress prepared;
    prepared.id = QUuid::createUuid();
    // The braces in the calls below give title, goal, currency switch, unit and step, in that
    // order.
    const auto read = [&](ProgressInput::SetupForm form, const QLocale &locale = progressUsLocale) {
        return ProgressInput::cardFromSetupForm(form, locale, prepared);
    };

    // A goal of 100 and a step of 1 are also the record's defaults, so nothing may differ from
    // prepared.
    const auto untouched = read({{}, u"100"_s, false, {}, u"1"_s});
    ASSERT_TRUE(untouched.has_value());
    EXPECT_EQ(*untouched, prepared) << "the defaults, untitled";

    // Title and unit are trimmed, the unit gains a capital, and the step is read with the German
    // decimal comma.
    const auto named = read({u"  Reading  "_s, u"250"_s, false, u" pages "_s, u"2,5"_s}, progressGermanLocale);
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->title, u"Reading"_s);
    EXPECT_EQ(named->target, 250);
    EXPECT_EQ(named->step, 2.5);
    EXPECT_EQ(named->unit, u"Pages"_s);
    EXPECT_EQ(read({u"   "_s, u"100"_s, false, u"km"_s, u"1"_s})->title, std::nullopt);
    EXPECT_EQ(read({QString(70, u'x'), u"100"_s, false, u"km"_s, u"1"_s})->title,
              QString(60, u'x'));
    // Characters as people see them, not UTF-16 units: an accented letter made of two.
    const QString accented = u"e\u0301"_s;
    // Seventy letters are 140 UTF-16 units, and 60 letters with their accents remain. A cut at 60
    // units would have kept only 30.
    EXPECT_EQ(read({accented.repeated(70), u"100"_s, false, {}, u"1"_s})->title,
              accented.repeated(60));
    EXPECT_EQ(read({{}, u"100"_s, false, u"km"_s, u"1"_s})->unit, u"km"_s);

    const auto money = read({{}, u"40 €"_s, true, u"pages"_s, u"1"_s}, progressGermanLocale);
    ASSERT_TRUE(money.has_value()) << "the currency symbol is ignored";
    EXPECT_EQ(money->target, 40);
    EXPECT_EQ(money->style, ProgressValueStyle::currency);
    EXPECT_EQ(money->unit, std::nullopt) << "a currency card has no unit";

    EXPECT_EQ(read({{}, u"999999999"_s, false, {}, u"1"_s})->target, 999'999'999);
    // The step is invalid in each round too, so getting the goal back proves the order of the
    // checks. 999999999.5 is refused because it exceeds the ceiling by half.
    for (const QString &goal : {u"0"_s, u"-4"_s, u"lots"_s, u"999999999.5"_s, QString()})
        EXPECT_EQ(read({{}, goal, false, {}, u"0"_s}).error(), SetupField::goal)
            << goal.toStdString() << ": the goal is checked before the step";
    EXPECT_EQ(read({{}, u"100"_s, false, {}, u"0"_s}).error(), SetupField::step);
    EXPECT_EQ(ProgressInput::setupFieldError(SetupField::goal), u"Enter a goal greater than zero."_s);
    EXPECT_EQ(ProgressInput::setupFieldError(SetupField::step), u"Enter a step greater than zero."_s);
}
