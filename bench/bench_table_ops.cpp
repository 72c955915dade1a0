// The table commands that read every cell: sorting the 200 rows of a 200 × 12 budget table by
// its formula column, and writing that table as CSV and as Markdown.
#include "model/tables/FloatingTable.h"
#include "model/tables/TableEdit.h"
#include "model/tables/TableEnvironment.h"
#include "model/tables/TableExport.h"
#include "model/tables/TableSort.h"
#include "platform/time/Clock.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

void pinTableEnvironment()
{
    // The lambda runs only on the first call, so whichever benchmark here comes first sets the
    // environment and later calls leave it alone.
    static const auto pinned = [] {
        TableEnvironment::setCurrent(
            std::make_shared<TableEnvironment>("en_US", "Europe/Berlin", Clock::system()));
        return true;
    }();
    (void)pinned;
}

// Item, Qty, Cost and Total (=Qty*Cost), then eight number columns, with the total row on.
FloatingTable budgetTable()
{
    const QStringList titles{u"Item"_s, u"Qty"_s, u"Cost"_s, u"Total"_s};
    FloatingTable table;
    table.style.showsTotalRow = true;
    for (int column = 0; column < 12; ++column) {
        // The first four columns take their names from the list, the rest become N4 to N11.
        TableColumn tableColumn =
            FloatingTable::newColumn(column < titles.size() ? titles[column] : u"N%1"_s.arg(column));
        tableColumn.type = column == 0 ? ColumnType::text
                           : column == 2 || column == 3 ? ColumnType::currency
                                                        : ColumnType::number;
        table.columns.append(tableColumn);
    }
    for (int row = 0; row < 200; ++row) {
        TableRow tableRow = FloatingTable::emptyRow(12);
        // The comma and the quotes make this field need quoting and doubled quotes in CSV.
        tableRow.cells[0].rawValue = u"Item %1, \"boxed\""_s.arg(row);
        // 37 shares no factor with 50, so the quantities run through all of 1 to 50 in scattered
        // order: 1, 38, 25, 12 and so on.
        tableRow.cells[1].rawValue = QString::number((row * 37) % 50 + 1);
        // Costs lie between 0.5 and 90.4. Row 1 gives 38 * 5.8 = 220.4 and row 3 gives 12 * 16.4 =
        // 196.8, so the totals don't start out sorted.
        tableRow.cells[2].rawValue = QString::number(((row * 53) % 900) / 10.0 + 0.5);
        // The formula names its columns by title, so it has to change along with the titles above.
        tableRow.cells[3].rawValue = u"=Qty*Cost"_s;
        for (int column = 4; column < 12; ++column)
            tableRow.cells[column].rawValue = QString::number(row * column % 97);
        table.rows.append(tableRow);
    }
    return table;
}

void BM_SortByFormulaColumn(benchmark::State &state)
{
    pinTableEnvironment();
    const FloatingTable table = budgetTable();
    const QUuid total = table.columns[3].id;
    // The table is const and each result is dropped, so every run sorts the same unsorted rows.
    for (auto _ : state)
        benchmark::DoNotOptimize(TableSort::rows(table, total, Qt::AscendingOrder));
}
BENCHMARK(BM_SortByFormulaColumn)->Unit(benchmark::kMillisecond);

void BM_CsvText(benchmark::State &state)
{
    pinTableEnvironment();
    const FloatingTable table = budgetTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(TableExport::csvText(table));
}
BENCHMARK(BM_CsvText)->Unit(benchmark::kMillisecond);

void BM_MarkdownText(benchmark::State &state)
{
    pinTableEnvironment();
    const FloatingTable table = budgetTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TableExport::markdownText(table, TableExport::MarkdownEscaping::on));
}
BENCHMARK(BM_MarkdownText)->Unit(benchmark::kMillisecond);

} // namespace
