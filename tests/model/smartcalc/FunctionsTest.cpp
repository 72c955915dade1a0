/*
 * Runs calls of the built-in functions through the evaluator and checks amount, kind and refusal.
 * Calls that are well formed but have no usable answer give a soft error; unknown names or a wrong
 * number of arguments give nothing.
 */
#include "SmartCalcTestSupport.h"

using namespace SmartCalc;

TEST(SmartCalcFunctions, ResultsRefusalsAndNothing)
{
    const PinnedLocale locale("en_US");
    // Halves round away from zero, so -2.5 gives -3. Percentages round as they are shown: 12.5%
    // becomes 13%, stored as 0.13. Negative places round before the decimal point, 1234 to 1200.
    // Beside a duration a plain number counts as minutes, so 1h and 30 sum to 90, while hours(1.5)
    // reads its number as hours.
    const struct
    {
        const char *text;
        std::optional<double> amount;
        bool softError = false;
        bool percent = false;
        bool duration = false;
    } cases[] = {
        {"round(2.5)", 3},              {"round(-2.5)", -3},
        {"round(12.5%)", 0.13, false, true}, {"round(3.14159; 2)", 3.14},
        {"round(1234; -2)", 1200},      {"round(5; 13)", std::nullopt, true},
        {"round(5; 1.5)", std::nullopt, true}, {"round(1; 2; 3)", std::nullopt},
        {"floor(12.5%)", 0.12, false, true}, {"ceil(12.1%)", 0.13, false, true},
        {"ceil(-1.5)", -1},             {"sum(5)", std::nullopt},    {"max(5)", std::nullopt},
        {"sum(1; 2; 3)", 6},            {"avg(1; 2)", 1.5},          {"sum($5; €3)", std::nullopt, true},
        {"sum($5; 3)", 8},              {"sum(10%; 5)", std::nullopt, true},
        {"sum(1h; 30)", 90, false, false, true}, {"sum(1h; $5)", std::nullopt, true},
        {"min(5; 3; $3)", 3},           {"sqrt(-4)", std::nullopt, true}, {"sqrt(25%)", 0.5},
        {"sqrt($9)", std::nullopt, true}, {"pow(2; 10)", 1024},       {"pow($5; 1)", 5},
        {"pow($5; 2)", std::nullopt, true}, {"pow(2; 1h)", std::nullopt, true},
        {"pow(10; -400)", std::nullopt, true}, {"log(8; 2)", 3},     {"log(8; 1)", std::nullopt, true},
        {"log(8; $2)", std::nullopt, true}, {"log(0)", std::nullopt, true},
        {"hours(1.5)", 90, false, false, true}, {"hours(90m)", 90, false, false, true},
        {"time(45)", 45, false, false, true}, {"time(50%)", std::nullopt, true},
        {"sqrt()", std::nullopt},       {"foo(2)", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = evaluated(QString::fromUtf8(c.text));
        // Stops the whole test on a mismatch, since the lines below read a value that has to be
        // there.
        ASSERT_EQ(value.has_value(), c.amount.has_value());
        EXPECT_EQ(softError(QString::fromUtf8(c.text)), c.softError);
        if (!value)
            continue;
        EXPECT_NEAR(value->amount, *c.amount, 1e-12);
        EXPECT_EQ(value->isPercent, c.percent);
        EXPECT_EQ(value->isDuration, c.duration);
    }
    // The plain 3 stands before $3 and is just as small, yet the result is money: the currency
    // comes from the arguments together, not from the one picked.
    EXPECT_EQ(evaluated(QStringLiteral("min(5; 3; $3)"))->currency->identity, QStringLiteral("USD"));
}
