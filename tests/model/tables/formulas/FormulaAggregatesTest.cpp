/*
 * Checks the functions that read many cells: sums, averages, extremes, counts and their
 * conditional forms. A formula reaches its cells through an address range or a column title, and
 * each cell may itself hold a formula that is evaluated with the same state. The later tests
 * therefore look past the values, at cycles, at the step budget shared by nested evaluations and
 * at parsed formulas that must outlive their cache entry.
 */
#include "tables/TableFormulaFixture.h"

using namespace Qt::StringLiterals;

namespace {

class FormulaAggregates : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US"};
};

TEST_F(FormulaAggregates, SummariseARange)
{
    // Column B has a cell with just a space and one with a percentage, and column C has a failing
    // formula and a negative in parentheses. COUNT takes every cell that is not empty, so the
    // space and the text "x" count, while the other functions use numbers alone.
    const FloatingTable table = tableOf(
        {"A", "B", "C"},
        {{"1", "", ""}, {"x", " ", "=1/0"}, {"3", "12 %", "(2)"}, {"", "", ""}, {"", "", ""}});
    // A range reaching past the table is cut to it, but one wholly outside is a reference error. A
    // single name must be a column title, so A1 without a colon is an unknown name here.
    const std::pair<const char *, FormulaResult> cases[] = {
        {"SUM(A1:A3)", 4.0},
        {"AVG(A1:A3)", 2.0},
        {"MEAN(A1:A3)", 2.0},
        {"MIN(A1:A3)", 1.0},
        {"MAX(A1:A3)", 3.0},
        {"COUNT(A1:A3)", 3.0},
        {"COUNT(B1:B5)", 2.0},
        {"SUM(B1:B2)", 0.0},
        {"AVG(A4:B5)", formulaError(FormulaErrorKind::value)},
        {"MIN(A4:B5)", formulaError(FormulaErrorKind::value)},
        // The failing formula and the texts are left out.
        {"SUM(A1:Z999)", 1.0 + 3 + 12 - 2},
        {"AVG(C1:C5)", -2.0},
        {"SUM(F1:G2)", formulaError(FormulaErrorKind::reference)},
        {"SUM(A)", 4.0},
        {"SUM(Nope)", formulaError(FormulaErrorKind::name)},
        {"SUM(A1)", formulaError(FormulaErrorKind::name)},
    };
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(evaluated(table, QString::fromUtf8(source)), expected) << source;
}

TEST_F(FormulaAggregates, LeaveOutTheirOwnCell)
{
    // A1 meets itself inside its range: a cycle, left out.
    const FloatingTable range = tableOf({"A"}, {{"=SUM(A1:A3)"}, {"2"}, {"3"}});
    // The range still yields 2 + 3 = 5, because a cycle met inside SUM drops that cell instead of
    // failing the whole sum.
    EXPECT_EQ(evaluated(range, u"A1"_s), FormulaResult(5.0));
    const FloatingTable column = tableOf({"Price"}, {{"4"}, {"=SUM(Price)"}, {"6"}});
    EXPECT_EQ(evaluated(column, u"Price"_s, 1), FormulaResult(10.0));
}

TEST_F(FormulaAggregates, MatchConditions)
{
    const FloatingTable table = tableOf({"Status", "Qty", "Amount"}, {{"done", "5", "10"},
                                                                      {"Done", "5.0", "20"},
                                                                      {"open", " 5 ", "x"},
                                                                      {"DONE", ">5", ""},
                                                                      {"x", "", "1"},
                                                                      {"y", "0", "2"}});
    // Conditions compare for equality, ignoring case and reading numbers: 5 matches "5", "5.0" and
    // " 5 ". The condition '>5' is no operator and finds the cell with that very text. The empty
    // condition matches the empty cell and also 0, which makes 2.
    const std::pair<const char *, FormulaResult> cases[] = {
        {"COUNTIF(Status;'done')", 3.0},
        {"COUNTIF(Qty;5)", 3.0},
        {"COUNTIF(Qty;'5')", 3.0},
        {"COUNTIF(Qty;'>5')", 1.0},
        {"COUNTIF(Qty;'')", 2.0},
        {"SUMIF(Status;'done';Amount)", 30.0},
        {"SUMIF(Status;'done';Missing)", formulaError(FormulaErrorKind::name)},
        {"SUMIF(Status;'done';5)", 0.0},
        {"AVERAGEIF(Qty;5)", 5.0},
        {"AVERAGEIF(Status;'done')", formulaError(FormulaErrorKind::value)},
        {"COUNTIF(Status;'done';Amount)", formulaError(FormulaErrorKind::value)},
        {"COUNTIF('Status';'done')", formulaError(FormulaErrorKind::value)},
    };
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(evaluated(table, QString::fromUtf8(source)), expected) << source;

    const FloatingTable own = tableOf({"Status"}, {{"=SUMIF(Status;1)"}});
    // Unlike SUM, the conditional form reports a cycle when its column contains the formula's own
    // cell.
    EXPECT_EQ(evaluated(own, u"Status"_s), formulaError(FormulaErrorKind::cycle));
}

TEST_F(FormulaAggregates, EveryCellReadCostsAStep)
{
    // Each of the 200 × 12 cells sums a range that holds the others: without a cost per cell
    // read this would run for minutes; with it the display ends within its budget.
    FloatingTable table = tableOf({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, {});
    for (int row = 0; row < 200; ++row) {
        TableRow tableRow{QUuid::createUuid()};
        for (int column = 0; column < 12; ++column)
            tableRow.cells.append({u"=SUM(A%1:L200)"_s.arg(row + 1)});
        table.rows.append(tableRow);
    }
    FormulaEvaluationState state;
    // SUM leaves out cells that fail, yet running out of steps must still surface as an error and
    // not as a partial sum. The checks after it show that the counters unwind on this early exit
    // too.
    EXPECT_EQ(evaluateFormulaSource(u"SUM(A1:L200)"_s, table, 0, state),
              formulaError(FormulaErrorKind::value));
    EXPECT_EQ(state.remainingSteps, 0);
    EXPECT_TRUE(state.active.empty());
    EXPECT_EQ(state.depth, 0);
}

TEST_F(FormulaAggregates, OutliveTheTurnoverOfTheParseCache)
{
    // Summing 20,000 distinct formulas pushes every older source out of the shared parse
    // cache, the one being evaluated included: its tree must stay alive until it is done.
    FloatingTable table = tableOf({"A"}, {});
    double expected = 0;
    for (int row = 0; row < 20'000; ++row) {
        table.rows.append({QUuid::createUuid(), {{u"=%1+0.5"_s.arg(row)}}});
        expected += row + 0.5;
    }
    const QString source = u"SUM(A1:A20000)+SUM(A1:A2)"_s;
    FormulaEvaluationState state;
    // The default budget of 20,000 steps could not cover 20,000 formulas.
    state.remainingSteps = 1'000'000;
    // The first range adds up to 200,000,000 and the second adds 0.5 + 1.5 = 2. Evaluating the
    // second half needs the tree after the cache has turned over.
    EXPECT_EQ(evaluateFormulaSource(source, table, 0, state), FormulaResult(expected + 2));
}

} // namespace
