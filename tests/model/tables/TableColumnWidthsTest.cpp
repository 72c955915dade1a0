/*
 * Checks how column shares become widths, and how dragging a divider or auto-fitting a column
 * turns widths back into shares. Columns carry an optional fraction of the available width, and
 * the results are compared as widths in order. A floor of 56 runs through the cases, together with
 * what happens when the available width is too small to honour it. Operations that cannot apply
 * are expected to return nothing.
 */
#include "model/tables/TableColumnWidths.h"
#include "model/tables/TableEdit.h"
#include "tables/TableFormulaFixture.h"

#include <numeric>

namespace {

// An empty entry makes a column without a share, which takes part in dividing what the others
// leave.
QList<TableColumn> columnsWithShares(std::initializer_list<std::optional<double>> shares)
{
    QList<TableColumn> columns;
    for (const std::optional<double> &share : shares) {
        TableColumn column = FloatingTable::newColumn();
        column.widthFraction = share;
        columns.append(column);
    }
    return columns;
}

void expectWidths(const QList<double> &widths, std::initializer_list<double> expected)
{
    // Stops this helper before the loop can index past the end when the counts differ.
    ASSERT_EQ(widths.size(), qsizetype(expected.size()));
    qsizetype index = 0;
    for (const double width : expected)
        EXPECT_NEAR(widths[index++], width, 0.005) << "column " << index - 1;
}

TEST(TableColumnWidths, ShareTheAvailableWidthWithAFloorOf56)
{
    const auto free3 = columnsWithShares({std::nullopt, std::nullopt, std::nullopt});
    // Three columns without shares split 300 evenly. At 120 they get 40 each, below the floor,
    // because three times 56 is 168 and does not fit.
    expectWidths(TableColumnWidths::of(free3, 300), {100, 100, 100});
    expectWidths(TableColumnWidths::of(free3, 120), {40, 40, 40});
    expectWidths(TableColumnWidths::of(columnsWithShares({0.5, std::nullopt}), 400), {200, 200});
    // The share takes 360 and leaves 40, which is raised to 56. The sum of 416 is then scaled back
    // to 400: 360 * 400 / 416 is 346.15 and 56 * 400 / 416 is 53.85.
    expectWidths(TableColumnWidths::of(columnsWithShares({0.9, std::nullopt}), 400),
                 {346.15, 53.85});
    // A tenth of 400 is 40, so the floor lifts it to 56.
    expectWidths(TableColumnWidths::of(columnsWithShares({0.1}), 400), {56});
    // Shares adding up to less than one leave the rest of the width empty.
    expectWidths(TableColumnWidths::of(columnsWithShares({0.25, 0.25}), 400), {100, 100});
    // A share of 0 or less counts as none.
    expectWidths(TableColumnWidths::of(columnsWithShares({0.0, -1.0}), 300), {150, 150});
    EXPECT_TRUE(TableColumnWidths::of({}, 300).isEmpty());
}

TEST(TableColumnWidths, RebalancingGivesEveryColumnAShareAddingUpToOne)
{
    FloatingTable table = tableOf({"A", "B", "C"}, {});
    table.columns[0].widthFraction = 0.5;
    // Half of 400 is 200, and the two columns without a share split the other 200, so each ends at
    // 100 / 400.
    TableColumnWidths::rebalance(table, 400);
    EXPECT_NEAR(*table.columns[0].widthFraction, 0.5, 1e-9);
    EXPECT_NEAR(*table.columns[1].widthFraction, 0.25, 1e-9);
    EXPECT_NEAR(*table.columns[2].widthFraction, 0.25, 1e-9);

    FloatingTable single = tableOf({"A"}, {});
    single.columns[0].widthFraction = 0.3;
    // A lone column gets the whole share whatever it had before, even when the available width is
    // far below the floor.
    TableColumnWidths::rebalance(single, 1);
    EXPECT_EQ(single.columns[0].widthFraction, 1.0);

    // Without a width to share nothing changes, and a new column keeps having none.
    FloatingTable narrow = table;
    narrow.columns.append(FloatingTable::newColumn());
    const FloatingTable before = narrow;
    TableColumnWidths::rebalance(narrow, 0);
    EXPECT_EQ(narrow, before);
}

TEST(TableColumnWidths, ADividerDragTradesWidthBetweenItsPair)
{
    const FloatingTable table = tableOf({"A", "B", "C"}, {});
    // Uses the sum of the start widths as the available width and multiplies the resulting shares
    // by it, so expectations can be written as widths. A refused drag would give an empty list.
    const auto drag = [&table](QList<double> start, qsizetype left, double dx) {
        const auto dragged = TableColumnWidths::withDividerDragged(
            table, start, left, dx, std::accumulate(start.begin(), start.end(), 0.0));
        QList<double> widths;
        for (const TableColumn &column : dragged.value_or(FloatingTable{}).columns)
            widths.append(column.widthFraction.value_or(0) *
                          std::accumulate(start.begin(), start.end(), 0.0));
        return widths;
    };
    expectWidths(drag({100, 100, 100}, 0, 30), {130, 70, 100});
    // The full 100 would leave the right column nothing, so it stops at 56 and the left one gets
    // the remaining 144 of their 200. The third column keeps its width.
    expectWidths(drag({100, 100, 100}, 0, 100), {144, 56, 100});
    expectWidths(drag({100, 100, 100}, 1, -500), {100, 56, 144});
    // This pair has only 100 to share, less than two floors of 56, so it is split evenly whatever
    // the drag distance or direction.
    expectWidths(drag({60, 40, 100}, 0, 3), {50, 50, 100});
    expectWidths(drag({60, 40, 100}, 0, -30), {50, 50, 100});
    // Index 2 is the last column and has no right neighbour to trade with.
    EXPECT_FALSE(TableColumnWidths::withDividerDragged(table, {100, 100, 100}, 2, 10, 300));
    EXPECT_FALSE(TableColumnWidths::withDividerDragged(table, {100, 100, 100}, -1, 10, 300));
    EXPECT_FALSE(TableColumnWidths::withDividerDragged(table, {100, 100, 100}, 0, 10, 0));
}

TEST(TableColumnWidths, AutoFitTakesTheTextWidthWithinItsLimits)
{
    const FloatingTable table = tableOf({"A", "B", "C"}, {});
    const auto fitted = [&table](qsizetype column, double wanted) {
        QList<double> widths;
        const auto edit = TableColumnWidths::autoFit(table, column, wanted, 600);
        for (const TableColumn &column : edit.value_or(TableEdit{}).record.columns)
            widths.append(*column.widthFraction * 600);
        return widths;
    };
    // The wanted 40 is raised to 56, and the other two columns split the remaining 544.
    expectWidths(fitted(0, 40), {56, 272, 272});
    // The wanted 1000 is held at 360, leaving 240 for the other two.
    expectWidths(fitted(1, 1000), {120, 360, 120});
    expectWidths(fitted(2, 300), {150, 150, 300});
    EXPECT_EQ(TableColumnWidths::autoFit(table, 0, 40, 600)->actionName, u"Auto-Fit Table Column");
    // With a single column there is no other column to take or give width, so no edit results.
    EXPECT_FALSE(TableColumnWidths::autoFit(tableOf({"A"}, {}), 0, 40, 600));
    EXPECT_FALSE(TableColumnWidths::autoFit(table, 3, 40, 600));
    EXPECT_FALSE(TableColumnWidths::autoFit(table, 0, 40, 0));
}

} // namespace
