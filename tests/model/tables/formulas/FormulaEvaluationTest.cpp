/*
 * Checks formula evaluation from operators and references up to the limits that stop runaway
 * formulas, and the coercions between numbers, texts and booleans. A displayed source is evaluated
 * against a table and a row, and references lead into further cell formulas that share one
 * evaluation state. That state carries the remaining steps, the depth of nested sources, the
 * nesting of expressions and the set of active formulas. Tests that need another budget or inspect
 * the counters create the state themselves; the others go through evaluated().
 */
#include "model/tables/formulas/FormulaCoercion.h"
#include "tables/TableFormulaFixture.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

FormulaResult textResult(const char *value)
{
    return QString::fromUtf8(value);
}

class FormulaEvaluation : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US"};
};

TEST_F(FormulaEvaluation, ComputesOperatorsAndComparisons)
{
    // Texts are equal regardless of case, but 'a'<'B' is false, so ordering does not follow the
    // same rule. Addition binds tighter than &, so 1+2&3 joins 3 and 3. Comparisons group from the
    // left: 1<2<3 becomes TRUE<3, which is 1<3.
    const std::pair<const char *, FormulaResult> cases[] = {
        {"1+2*3", 7.0},
        {"(1+2)*3", 9.0},
        {"1/0", formulaError(FormulaErrorKind::divideByZero)},
        {"1/-0", formulaError(FormulaErrorKind::divideByZero)},
        {"'abc'+1", formulaError(FormulaErrorKind::value)},
        {"TRUE+1", 2.0},
        {"-'5'", -5.0},
        {"'a'='A'", true},
        {"'a'<'B'", false},
        {"10<9", false},
        {"'10'<'9'", true},
        {"1='1'", true},
        {"1+2&3", textResult("33")},
        {"1/4&''", textResult("0.25")},
        {"1<2<3", true},
        {"A1:B2", formulaError(FormulaErrorKind::value)},
        {"NOPE", formulaError(FormulaErrorKind::name)},
        {"1/3", 1.0 / 3},
    };
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(evaluated(QString::fromUtf8(source)), expected) << source;
}

TEST_F(FormulaEvaluation, FollowsReferencesByTitleThenAddress)
{
    const FloatingTable table = tableOf(
        {"Qty", "Price", "A1"}, {{"2", "=B2*2", "x"}, {"3", "1.5", "y"}, {"", "1e3", "nan"}});
    EXPECT_EQ(evaluated(table, u"Qty*Price"_s, 1), FormulaResult(4.5));
    // In the first row Price is itself a formula, B2*2 = 3, so the product is 2 * 3 = 6.
    EXPECT_EQ(evaluated(table, u"qty*PRICE"_s, 0), FormulaResult(6.0));
    // A column titled A1 hides the address.
    EXPECT_EQ(evaluated(table, u"A1"_s, 1), textResult("y"));
    EXPECT_EQ(evaluated(table, u"B3"_s), FormulaResult(1000.0));
    // NaN is not equal to itself, so the result cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(std::get<double>(*evaluated(table, u"C3"_s))));
    EXPECT_EQ(evaluated(table, u"B7"_s), formulaError(FormulaErrorKind::reference));
    EXPECT_EQ(evaluated(table, u"Z1"_s), formulaError(FormulaErrorKind::reference));
    // An empty cell is the empty text, and 0 to arithmetic.
    EXPECT_EQ(evaluated(table, u"Qty"_s, 2), textResult(""));
    EXPECT_EQ(evaluated(table, u"Qty+1"_s, 2), FormulaResult(1.0));
    EXPECT_EQ(evaluated(table, u"Qty&'x'"_s, 2), textResult("x"));
    EXPECT_EQ(evaluated(table, u"1/Qty"_s, 2), formulaError(FormulaErrorKind::divideByZero));
}

TEST_F(FormulaEvaluation, ReportsCyclesAndKeepsErrorKindsUpTheChain)
{
    FloatingTable table =
        tableOf({"A", "B", "C", "D"}, {{"=A1+1", "=C1", "=B1", "=D2"}, {"", "", "", "=1/0"}});
    // The cell refers to itself, while B1 and C1 in the next check refer to each other. In the
    // last one the error kind from D2 passes through D1 unchanged.
    EXPECT_EQ(evaluated(table, u"A1+1"_s), formulaError(FormulaErrorKind::cycle));
    EXPECT_EQ(evaluated(table, u"B1"_s), formulaError(FormulaErrorKind::cycle));
    EXPECT_EQ(evaluated(table, u"D1"_s), formulaError(FormulaErrorKind::divideByZero));
}

// Row r's cell refers to row r + 1; the last holds a number.
FloatingTable chainOf(int formulas)
{
    // The table has one row more than there are formulas. With 2, the cells are =A2, =A3 and 7.
    FloatingTable table = tableOf({"A"}, {});
    for (int row = 0; row < formulas + 1; ++row) {
        const QString raw = row < formulas ? u"=A%1"_s.arg(row + 2) : u"7"_s;
        table.rows.append({QUuid::createUuid(), {{raw}}});
    }
    return table;
}

TEST_F(FormulaEvaluation, FollowsAChainOf64FormulasAnd65IsAValueError)
{
    // The displayed formula is the first of the chain.
    EXPECT_EQ(evaluated(chainOf(64), u"A2"_s), FormulaResult(7.0));
    EXPECT_EQ(evaluated(chainOf(65), u"A2"_s), formulaError(FormulaErrorKind::value));
}

TEST_F(FormulaEvaluation, BoundsStepsAndTexts)
{
    // Each "+1" takes two steps; the budget is 20,000.
    const QString long1 = u"1"_s + u"+1"_s.repeated(1000);
    EXPECT_EQ(evaluated(long1), FormulaResult(1001.0));

    // Ten cells each summing the next one five times over: far past the budget.
    FloatingTable wide = tableOf({"A"}, {});
    for (int row = 0; row < 10; ++row) {
        const QString next = u"A%1"_s.arg(row + 2);
        const QString raw = row < 9 ? u"="_s + QStringList(5, next).join(u'+') : u"1"_s;
        wide.rows.append({QUuid::createUuid(), {{raw}}});
    }
    // Without the cache 5^9 reads; with it, a handful.
    EXPECT_EQ(evaluated(wide, u"A1"_s), FormulaResult(std::pow(5.0, 9)));

    // Doubling a text ten times over goes past 64,000 bytes.
    FloatingTable doubling = tableOf({"A"}, {});
    doubling.rows.append({QUuid::createUuid(), {{QString(100, u'x')}}});
    for (int row = 1; row < 12; ++row)
        doubling.rows.append({QUuid::createUuid(), {{u"=A%1&A%1"_s.arg(row)}}});
    // A1 holds 100 characters and each row doubles them, so A10 has 100 * 2^9 = 51,200 and A11
    // would have 102,400.
    EXPECT_EQ(std::get<QString>(*evaluated(doubling, u"A10"_s)).size(), 100 * 512);
    EXPECT_EQ(evaluated(doubling, u"A11"_s), formulaError(FormulaErrorKind::value));
    // The euro sign takes three bytes in UTF-8, so 21,500 of them make 64,500 bytes, a size that
    // counting characters would miss.
    EXPECT_EQ(evaluated(QString(21'500, u'€')), formulaError(FormulaErrorKind::value));
}

TEST_F(FormulaEvaluation, UsingTheWholeBudgetIsAValueError)
{
    // "1+1" takes three steps.
    FormulaEvaluationState exact;
    // A budget that reaches exactly 0 counts as used up, so an evaluation of three steps needs at
    // least four.
    exact.remainingSteps = 3;
    EXPECT_EQ(evaluateFormulaSource(u"1+1"_s, tableOf({"A"}, {{""}}), 0, exact),
              formulaError(FormulaErrorKind::value));
    FormulaEvaluationState roomier;
    roomier.remainingSteps = 4;
    EXPECT_EQ(evaluateFormulaSource(u"1+1"_s, tableOf({"A"}, {{""}}), 0, roomier),
              FormulaResult(2.0));
}

TEST_F(FormulaEvaluation, EvaluatesLongChainsInEveryNestedSource)
{
    // 64 nested sources (the displayed one and 63 cells), each a left-leaning chain of a
    // thousand operators.
    FloatingTable table = tableOf({"A"}, {});
    for (int row = 0; row < 63; ++row) {
        const QString tail = row < 62 ? u"+A%1"_s.arg(row + 2) : u"+0"_s;
        table.rows.append({QUuid::createUuid(), {{u"=0"_s + u"-0"_s.repeated(1000) + tail}}});
    }
    FormulaEvaluationState state;
    // The cells hold more than 63,000 operators together, far beyond the default budget. Raising
    // it leaves the depth of the sources and the length of each chain as what is tested.
    state.remainingSteps = 1'000'000;
    EXPECT_EQ(evaluateFormulaSource(u"A1"_s, table, 0, state), FormulaResult(0.0));
}

// Sources nested in one another, each `levels` parentheses deep, the last holding 1.
FloatingTable nestedGroups(int sources, int levels)
{
    FloatingTable table = tableOf({"A"}, {});
    // Adding 0 at each level keeps the value at 1. Two sources of one level are =0+(A2) and
    // =0+(1).
    for (int row = 0; row < sources; ++row) {
        const QString inner = row < sources - 1 ? u"A%1"_s.arg(row + 2) : u"1"_s;
        table.rows.append(
            {QUuid::createUuid(),
             {{u"="_s + u"0+("_s.repeated(levels) + inner + u")"_s.repeated(levels)}}});
    }
    return table;
}

TEST_F(FormulaEvaluation, BoundsTheNestingOfExpressionsAcrossSources)
{
    // Seven sources of 120 levels make 840 and pass, while the 63 sources below would make 7,560.
    EXPECT_EQ(evaluated(nestedGroups(7, 120), u"A1"_s), FormulaResult(1.0));
    // 63 sources of 120 levels would take thousands of stack frames.
    FormulaEvaluationState state;
    EXPECT_EQ(evaluateFormulaSource(u"A1"_s, nestedGroups(63, 120), 0, state),
              formulaError(FormulaErrorKind::value));
    // Each counter must return to its starting value when evaluation stops midway, just as it does
    // after a success.
    EXPECT_EQ(state.nesting, 0);
    EXPECT_EQ(state.depth, 0);
    EXPECT_TRUE(state.active.empty());
}

TEST_F(FormulaEvaluation, CoercesValues)
{
    // Whole numbers are written without decimals, and exponents begin at 1e16. Blank text is 0 as
    // a number but an error as a boolean, NaN counts as true, and conversion to an integer cuts
    // towards zero, so -2.7 gives -2.
    EXPECT_EQ(coerceToText(3.0), u"3");
    EXPECT_EQ(coerceToText(-0.0), u"0");
    EXPECT_EQ(coerceToText(0.5), u"0.5");
    EXPECT_EQ(coerceToText(1e-5), u"1e-05");
    EXPECT_EQ(coerceToText(1e15), u"1000000000000000");
    EXPECT_EQ(coerceToText(1e16), u"1e+16");
    EXPECT_EQ(coerceToText(1.5e16), u"1.5e+16");
    EXPECT_EQ(coerceToText(INFINITY), u"inf");
    EXPECT_EQ(coerceToText(NAN), u"nan");
    EXPECT_EQ(coerceToNumber(u"  "_s), 0.0);
    EXPECT_EQ(coerceToNumber(u" 12 % "_s), 12.0);
    EXPECT_EQ(coerceToBool(u""_s), std::unexpected(FormulaErrorKind::value));
    EXPECT_EQ(coerceToBool(u"true"_s), true);
    EXPECT_EQ(coerceToBool(NAN), true);
    EXPECT_EQ(coerceToInteger(-2.7), -2);
    EXPECT_EQ(coerceToInteger(1e10), std::unexpected(FormulaErrorKind::value));
}

TEST(FormulaEvaluationLocales, WriteNumbersWithTheLocaleSeparator)
{
    for (const auto &[locale, third] :
         {std::pair{"en_US", u"0.3333333333333333"}, std::pair{"de_DE", u"0,3333333333333333"},
          std::pair{"fr_FR", u"0,3333333333333333"}}) {
        // The environment ends with each pass of the loop, which restores the previous one before
        // the next locale is pinned.
        PinnedTableEnvironment environment(locale);
        EXPECT_EQ(coerceToText(1.0 / 3), third) << locale;
        EXPECT_EQ(evaluated(u"1/3&''"_s), FormulaResult(QString::fromUtf16(third))) << locale;
    }
    PinnedTableEnvironment german("de_DE");
    const FloatingTable table = tableOf({"A"}, {{"1.234,5"}, {"2,5"}});
    // With German separators the cells read as 1234.5 and 2.5, which add up to 1237.
    EXPECT_EQ(evaluated(table, u"A1+A2"_s), FormulaResult(1237.0));
}

} // namespace
