// What a table costs to show: the display texts of every cell and the total row
// of a full 200 × 12 table, as a view's cache asks them, for plain numbers,
// per-row formulas with column sums, range sums in every cell (also asked cell
// by cell) and a sheet that exhausts every display's budget; a 200 × 50 formula
// grid as a stress figure of the engine; and reading one source of 2,048 tokens.
#include "model/tables/FloatingTable.h"
#include "model/tables/formulas/FormulaParser.h"
#include "model/tables/TableDisplayText.h"
#include "model/tables/TableEnvironment.h"
#include "platform/time/Clock.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

void pinEnvironment()
{
    static const auto pinned = [] {
        TableEnvironment::setCurrent(
            std::make_shared<TableEnvironment>("en_US", "Europe/Berlin", Clock::system()));
        return true;
    }();
    (void)pinned;
}

QString columnLetters(int column)
{
    return QString(QChar(u'A' + column));
}

// A table of `columns` × `rows` whose cell (row, column) is `cell(row,
// column)`.
template<class Cell>
FloatingTable tableOf(int columns, int rows, Cell cell, ColumnType type = ColumnType::number)
{
    FloatingTable table;
    table.style.showsTotalRow = true;
    for (int column = 0; column < columns; ++column) {
        TableColumn tableColumn;
        tableColumn.id = QUuid::createUuid();
        tableColumn.title = u"C%1"_s.arg(column);
        tableColumn.type = type;
        table.columns.append(tableColumn);
    }
    for (int row = 0; row < rows; ++row) {
        TableRow tableRow;
        tableRow.id = QUuid::createUuid();
        for (int column = 0; column < columns; ++column) {
            TableCell tableCell;
            tableCell.rawValue = cell(row, column);
            tableRow.cells.append(tableCell);
        }
        table.rows.append(tableRow);
    }
    return table;
}

// The grid and the total row, as a view's cache of the table's texts asks them.
void showWhole(benchmark::State &state, const FloatingTable &table)
{
    pinEnvironment();
    for (auto _ : state) {
        benchmark::DoNotOptimize(displayTextGrid(table));
        benchmark::DoNotOptimize(totalRowTexts(table));
    }
}

// The same with each cell's text asked on its own.
void showCellByCell(benchmark::State &state, const FloatingTable &table)
{
    pinEnvironment();
    for (auto _ : state) {
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            for (qsizetype column = 0; column < table.columns.size(); ++column)
                benchmark::DoNotOptimize(displayText(table, row, column));
        }
        benchmark::DoNotOptimize(totalRowTexts(table));
    }
}

void BM_DisplayNumbersOnly(benchmark::State &state)
{
    showWhole(state, tableOf(12, 200, [](int row, int column) {
                  return QString::number(row * 12.5 + column);
              }));
}
BENCHMARK(BM_DisplayNumbersOnly)->Unit(benchmark::kMillisecond);

void BM_DisplayRowFormulasAndColumnSums(benchmark::State &state)
{
    FloatingTable table = tableOf(12, 200, [](int row, int column) {
        if (column == 2)
            return u"=Qty*Price"_s;
        if (column == 3 && row % 20 == 0)
            return u"=SUM(Total)"_s;
        return QString::number(row + column);
    });
    table.columns[0].title = u"Qty"_s;
    table.columns[1].title = u"Price"_s;
    table.columns[1].type = ColumnType::currency;
    table.columns[2].title = u"Total"_s;
    showWhole(state, table);
}
BENCHMARK(BM_DisplayRowFormulasAndColumnSums)->Unit(benchmark::kMillisecond);

FloatingTable rangeSumInEveryCell()
{
    return tableOf(12, 200, [](int, int) { return u"=SUM(A1:L200)"_s; });
}

void BM_DisplayRangeSumInEveryCell(benchmark::State &state)
{
    showWhole(state, rangeSumInEveryCell());
}
BENCHMARK(BM_DisplayRangeSumInEveryCell)->Unit(benchmark::kMillisecond);

void BM_DisplayRangeSumInEveryCellOneByOne(benchmark::State &state)
{
    showCellByCell(state, rangeSumInEveryCell());
}
BENCHMARK(BM_DisplayRangeSumInEveryCellOneByOne)->Unit(benchmark::kMillisecond);

// Every cell sums the range from its own row down: each display nests range
// over range until its 20,000 steps are spent.
void BM_DisplayBudgetExhaustingSheet(benchmark::State &state)
{
    showWhole(state,
              tableOf(12, 200, [](int row, int) { return u"=SUM(A%1:L200)"_s.arg(row + 1); }));
}
BENCHMARK(BM_DisplayBudgetExhaustingSheet)->Unit(benchmark::kMillisecond);

// Beyond the 12 columns a table holds, so no view keeps such a grid: each text is
// asked and dropped.
void BM_DisplayFormulaGrid200x50(benchmark::State &state)
{
    showCellByCell(state, tableOf(
                              50, 200,
                              [](int row, int column) {
                                  if (column < 2)
                                      return QString::number(row + column);
                                  return u"=A%1*B%1+%2"_s.arg(row + 1).arg(column);
                              },
                              ColumnType::formula));
}
BENCHMARK(BM_DisplayFormulaGrid200x50)->Unit(benchmark::kMillisecond);

void BM_TokenizeAndParse2048Tokens(benchmark::State &state)
{
    // 2,047 tokens: a number, then 1,023 operators each with an operand.
    QString source = u"1"_s;
    for (int i = 0; i < 1023; ++i)
        source += (i % 2 ? u"*Price"_s : u"+"_s + columnLetters(i % 12) + u"12"_s);
    for (auto _ : state) {
        auto tokens = tokenizeFormula(source);
        benchmark::DoNotOptimize(parseFormula(*tokens));
    }
}
BENCHMARK(BM_TokenizeAndParse2048Tokens)->Unit(benchmark::kMicrosecond);

} // namespace
