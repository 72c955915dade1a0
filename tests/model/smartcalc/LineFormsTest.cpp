/*
 * Checks how single lines of a note are read as calculations: definitions that bind a name, lines
 * ending in an equals sign, bare expressions, and results already written after the sign. Each
 * test pins a locale before passing text to the line functions. The Environment is taken by
 * reference and carries names and the previous result from one call to the next, so the order of
 * calls within a test matters.
 */
#include "SmartCalcTestSupport.h"

#include "model/smartcalc/DefinitionLines.h"
#include "model/smartcalc/ResultLines.h"

#include <cmath>

using namespace SmartCalc;

namespace {

std::optional<LineOutcome> define(const char *line, Environment &environment)
{
    return definitionLine(QString::fromUtf8(line), environment);
}

// Gives nullopt for an unbound name, while a name bound to a failed result comes back as NaN, so
// tests can tell the two apart.
std::optional<double> amountOf(const Environment &environment, const QString &name)
{
    const Value *value = environment.find(name);
    return value ? std::optional(value->amount) : std::nullopt;
}

} // namespace

TEST(SmartCalcDefinitionLines, AcceptedLines)
{
    const PinnedLocale locale("en_US");
    Environment environment;
    const auto price = define("price = 12.50", environment);
    ASSERT_TRUE(price);
    EXPECT_FALSE(price->isFormula);
    EXPECT_EQ(price->rhs, QStringLiteral("12.50"));
    EXPECT_EQ(amountOf(environment, QStringLiteral("price")), 12.5);

    const auto fee = define("fee = 10 + 2", environment);
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->value.amount, 12);
    EXPECT_TRUE(fee->isFormula);
    // The minus belongs to the number, so -5 counts as a literal where 10 + 2 counts as a formula.
    EXPECT_FALSE(define("fee = -5", environment)->isFormula);

    Environment ten{{QStringLiteral("price"), Value{10}}};
    const auto total = define("total = price * 2", ten);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->value.amount, 20);
    EXPECT_TRUE(total->isFormula && total->usedReference);
    // The right side ends before the arrow: the 20 is left out of rhs, and the line is not
    // reported as a formula although price * 2 alone is.
    const auto arrowed = define("total = price * 2 → 20", ten);
    ASSERT_TRUE(arrowed);
    EXPECT_FALSE(arrowed->isFormula);
    EXPECT_EQ(arrowed->rhs, QStringLiteral("price * 2"));

    // A list dash is allowed in front of an equals definition; with a colon the same dash makes
    // the line a refusal, as the next test shows.
    EXPECT_TRUE(define("- price = 5", environment));
    EXPECT_EQ(define("ratio = 3/4", environment)->value.amount, 0.75);
    EXPECT_TRUE(define("Meeting 10: 30 people", environment) == std::nullopt);
}

TEST(SmartCalcDefinitionLines, RefusedLines)
{
    const PinnedLocale locale("en_US");
    Environment environment{{QStringLiteral("a"), Value{3}}, {QStringLiteral("b"), Value{4}}};
    // The sign decides much here: 3/4 after a colon is refused, while "ratio = 3/4" above gives
    // 0.75.
    for (const char *line : {"- price: 5", "Step: 12", "Meeting 10:30", "due = 2024-01-05",
                             "ratio: 3/4", "range: 3-4", "Meeting 10:30 am", "a + b = 7",
                             "status: done"})
        EXPECT_FALSE(define(line, environment)) << line;
    EXPECT_FALSE(definitionLine(QStringLiteral("x = ") + QString(2001, u'1'), environment));

    // A refused line can still change the environment: the division by zero returns no outcome but
    // leaves x bound to NaN.
    EXPECT_FALSE(define("x = 1 / 0", environment));
    ASSERT_TRUE(environment.contains(QStringLiteral("x")));
    EXPECT_TRUE(std::isnan(*amountOf(environment, QStringLiteral("x"))));
    // With a and b bound, "a + b" reads as arithmetic and not as a name, in keeping with the
    // refusal of "a + b = 7" above.
    EXPECT_TRUE(nameIsFormula(QStringLiteral("a + b"), environment));
    EXPECT_FALSE(nameIsFormula(QStringLiteral("rent"), environment));
}

TEST(SmartCalcResultLines, TrailingEqualsAndBareExpressions)
{
    const PinnedLocale locale("en_US");
    // Handed back unchanged as lineRange, so its start of 4 need not match any position in the
    // short test lines.
    const TextRange range{4, 8};
    for (const char *line : {"12 * 3 =", "12 * 3 ＝"}) {
        const auto result = trailingEqualsLine(QString::fromUtf8(line), range, {});
        ASSERT_TRUE(result) << line;
        EXPECT_EQ(result->suggestion.trailingText, QStringLiteral(" 36"));
        EXPECT_EQ(result->suggestion.acceptText, QStringLiteral(" 36"));
        EXPECT_EQ(result->suggestion.liveExpression, QStringLiteral("12 * 3"));
        // Counts just the digits of 36; the space that leads the trailing text is not part of the
        // live result.
        EXPECT_EQ(result->suggestion.liveResultLength, 2);
        EXPECT_EQ(result->suggestion.liveKind, LiveCalcValue::Kind::linePrefix);
        EXPECT_EQ(result->suggestion.lineRange, range);
    }
    EXPECT_FALSE(trailingEqualsLine(QStringLiteral("5 ="), range, {}));
    EXPECT_EQ(trailingEqualsLine(QStringLiteral("sqrt(16) ="), range, {})->suggestion.trailingText,
              QStringLiteral(" 4"));
    // A percentage times or divided by a plain number shows as a plain number.
    const std::pair<const char *, const char *> percentages[] = {
        {"200 * 15% =", " 30"}, {"20% * 5 =", " 1"}, {"15% * 200 + 0 =", " 30"},
        {"200 + 15% =", " 230"}, {"15% of 200 =", " 30"}, {"10% + 20% =", " 30%"}};
    // In 200 + 15% the percentage is taken of the left side, 200 + 30 = 230, while 10% + 20% stays
    // a percentage.
    for (const auto &[line, shown] : percentages)
        EXPECT_EQ(trailingEqualsLine(QString::fromUtf8(line), range, {}).value().suggestion.trailingText,
                  QString::fromUtf8(shown))
            << line;
    const auto bare = bareExpressionLine(QStringLiteral("twelve times three"), range, {});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->suggestion.trailingText, QStringLiteral(" = 36"));
    EXPECT_EQ(bare->suggestion.liveExpression, QStringLiteral("twelve times three"));
    for (const char *line : {"12:30", "3/4", "2024", "555-123-4567"})
        EXPECT_FALSE(bareExpressionLine(QString::fromUtf8(line), range, {})) << line;
    EXPECT_FALSE(trailingEqualsLine(QString(2000, u'1') + QStringLiteral("+1="), range, {}));
}

TEST(SmartCalcResultLines, CheckedResultsAndTheEnvironmentStep)
{
    const PinnedLocale locale("en_US");
    EXPECT_EQ(checkedResultLine(QStringLiteral("12 * 3 = 36"), {})->amount, 36);
    EXPECT_FALSE(checkedResultLine(QStringLiteral("12 * 3 = 35"), {}));
    EXPECT_EQ(checkedResultLine(QStringLiteral("10 - 13 = -3"), {})->amount, -3);
    EXPECT_EQ(checkedResultLine(QStringLiteral("1000 + 234.5 = 1234.5"), {})->amount, 1234.5);

    Environment environment;
    const QLocale english;
    EXPECT_TRUE(environmentStep(QStringLiteral("x = 4"), english, environment));
    // Here ans stands for the 4 that the line before produced, so 4 * 2 = 8 becomes the new
    // previous result.
    EXPECT_TRUE(environmentStep(QStringLiteral("ans * 2 ="), english, environment));
    EXPECT_EQ(amountOf(environment, previousResultKey()), 8);
    // Lines that give no value return false and must leave the previous result at 8.
    EXPECT_FALSE(environmentStep(QStringLiteral("   "), english, environment));
    EXPECT_FALSE(environmentStep(QStringLiteral("just words"), english, environment));
    EXPECT_EQ(amountOf(environment, previousResultKey()), 8);
}
