/*
 * Runs expressions through the evaluator and checks the amount together with its kind: plain,
 * percent, duration or currency. An expression without a value falls into one of two groups, told
 * apart by softError: those that read as a calculation but have no usable result, and those that
 * give nothing at all. Tables of cases go through one helper, and the locale is pinned because the
 * way numbers are read can depend on it. Durations are counted in minutes.
 */
#include "SmartCalcTestSupport.h"

#include "model/smartcalc/Evaluator.h"

#include <cmath>

using namespace SmartCalc;

namespace {

// The defaults describe a plain number, so a row names just what differs from one.
struct Case
{
    const char *text;
    std::optional<double> amount; // none: no usable value
    bool softError = false;
    bool percent = false;
    bool duration = false;
    const char *currency = nullptr; // identity
};

void expectCase(const Case &c)
{
    // Names the expression in any failure below, as the rows share the same check lines.
    SCOPED_TRACE(c.text);
    const auto value = evaluated(QString::fromUtf8(c.text));
    // A mismatch leaves this helper at once, before the value is read, and the caller's loop goes
    // on with its next row.
    ASSERT_EQ(value.has_value(), c.amount.has_value());
    EXPECT_EQ(softError(QString::fromUtf8(c.text)), c.softError);
    if (!value)
        return;
    EXPECT_NEAR(value->amount, *c.amount, 1e-12);
    EXPECT_EQ(value->isPercent, c.percent);
    EXPECT_EQ(value->isDuration, c.duration);
    // A row without a currency holds a null pointer, which must not reach std::string, so both
    // sides turn a missing currency into an empty string.
    EXPECT_EQ(value->currency ? value->currency->identity.toStdString() : std::string(),
              c.currency ? std::string(c.currency) : std::string());
}

} // namespace

// Powers group from the right, so 2^3^2 is 2^9, and bind tighter than a leading minus, so -2^2 is
// -4. The limit is 2^53 - 1: one more, typed or reached by adding, is refused. Results too small
// for a double, such as 2^-2000, are refused too and do not become 0.
TEST(SmartCalcEvaluator, PrecedenceSignsAndPowers)
{
    const PinnedLocale locale("en_US");
    const Case cases[] = {
        {"2^3^2", 512},      {"-2^2", -4},           {"2^-1", 0.5},        {"2*-3", -6},
        {"--2", std::nullopt}, {"(-8)^(1/3)", std::nullopt, true},
        {"1 2", std::nullopt}, {"2 (3)", std::nullopt}, {"3 *", std::nullopt},
        {"0^0", 1},          {"2^-2000", std::nullopt, true}, {"1e-200 * 1e-200", std::nullopt, true},
        {"1 / 0", std::nullopt, true}, {"1 / -0", std::nullopt, true}, {"0 / 5", 0},
        {"9007199254740991", 9007199254740991.0},
        {"9007199254740992", std::nullopt, true},
        {"9007199254740990 + 2", std::nullopt, true},
        {"twelve times three", 36}, {"3 x 4", 12},
    };
    for (const Case &c : cases)
        expectCase(c);
}

// A percentage beside a plus takes its base from the other side: 100 - 10% is 90 and 10% + 50 is
// 50 plus 5. In 10% - 5 it is just 0.1, giving -4.9. 15% of 200 + 15% works from the left, 30 and
// then 30 * 1.15 = 34.5. Half of 2h is 60 minutes. Units that cannot be combined, as in 2h + $5,
// give a soft error.
TEST(SmartCalcEvaluator, PercentagesCurrenciesAndDurations)
{
    const PinnedLocale locale("en_US");
    const Case cases[] = {
        {"20% of 50", 10},          {"50 of 20%", std::nullopt, true},
        {"20% of $50", 10, false, false, false, "USD"},
        {"50% of 2h", 60, false, false, true},
        {"$100 + 10%", 110, false, false, false, "USD"},
        {"100 - 10%", 90},          {"10% + 50", 55},          {"10% - 5", -4.9},
        {"10% + 20%", 0.3, false, true}, {"10% * 3", 0.3},
        {"50% / 2", 0.25},  {"50% / 10%", 5},
        {"200 * 15%", 30},  {"20% * 5", 1},  {"15% * 200 + 0", 30},  {"200 / 50%", 400},
        {"10% * 20%", 0.02, false, true},  {"$200 * 15%", 30, false, false, false, "USD"},
        {"15% of 200 + 15%", 34.5},  {"2 * 10% of 80", 16},  {"20% / 2 of 80", 8},
        {"5 + $3", 8, false, false, false, "USD"}, {"5 - $3", std::nullopt, true},
        {"$5 - 3", 2, false, false, false, "USD"}, {"$5 * $2", std::nullopt, true},
        {"$10 / $2", 5},            {"€10 ÷ $2", std::nullopt, true},
        {"10 / $2", std::nullopt, true}, {"$5^2", std::nullopt, true},
        {"$5^1", 5, false, false, false, "USD"}, {"2^$3", std::nullopt, true},
        {"2h * 3", 360, false, false, true}, {"2h * 2h", std::nullopt, true},
        {"2h / 30min", 4},          {"3 / 2h", std::nullopt, true},
        {"2h + $5", std::nullopt, true}, {"2h^2", std::nullopt, true},
        {"2h^1", 120, false, false, true},
    };
    for (const Case &c : cases)
        expectCase(c);
}

TEST(SmartCalcEvaluator, NamesConstantsAndNesting)
{
    const PinnedLocale locale("en_US");
    EXPECT_DOUBLE_EQ(evaluated(QStringLiteral("e"))->amount, 2.718281828459045);
    EXPECT_DOUBLE_EQ(evaluated(QStringLiteral("π"))->amount, 3.141592653589793);
    EXPECT_DOUBLE_EQ(evaluated(QStringLiteral("phi"))->amount, 1.618033988749895);
    const Environment defined{{QStringLiteral("pi"), Value{3}}};
    EXPECT_EQ(evaluated(QStringLiteral("pi"), defined)->amount, 3); // a definition hides it

    // Brackets may nest 64 deep. One level more gives no value and no soft error, so such a line
    // counts as ordinary text.
    const QString deep64 = QString(64, u'(') + u'1' + QString(64, u')');
    const QString deep65 = QString(65, u'(') + u'1' + QString(65, u')');
    EXPECT_EQ(evaluated(deep64)->amount, 1);
    EXPECT_FALSE(evaluated(deep65));
    EXPECT_FALSE(softError(deep65));

    // The empty second argument spoils the whole call; it is not skipped to leave max(1).
    EXPECT_FALSE(evaluated(QStringLiteral("max(1;)")));
    EXPECT_FALSE(evaluated(QStringLiteral("nothing")));
    EXPECT_FALSE(softError(QStringLiteral("nothing")));
}
