/*
 * Checks how a block of cells is repeated over a larger range, both by dragging a handle and
 * through the fill down and fill right commands. A drag first turns the pointer's cell into an
 * extent, and the fill then copies source cells into the target as a repeating pattern. Whole
 * cells are copied, with formula text left as written, and rows too short to hold a target cell
 * are not extended. The edits are compared with the original table, which stays unchanged.
 */
#include "model/tables/TableEdit.h"
#include "model/tables/TableFill.h"
#include "tables/TableFormulaFixture.h"
#include "tables/TableTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

TEST(TableFillDrag, FollowsThePointerAlongTheDirectionItLeavesTheSourceBy)
{
    struct Case
    {
        TableCellBounds source;
        TableCellIndex pointer;
        TableCellIndex extent;
    };
    // Bounds list first row, last row, first column, last column. When dragging sideways or down,
    // the other coordinate still reaches the block's far edge: for rows 1 to 2 and columns 1 to 2,
    // pointer (1, 5) gives (2, 5) and pointer (6, 1) gives (6, 2).
    const Case cases[] = {
        {{0, 0, 0, 0}, {3, 1}, {3, 1}}, // vertical wins: a 4 by 2 rectangle
        {{0, 0, 0, 0}, {1, 1}, {1, 1}}, // a tie counts as vertical
        {{1, 2, 1, 2}, {1, 5}, {2, 5}}, // sideways: the rows keep the block's height
        {{1, 2, 1, 2}, {6, 1}, {6, 2}}, // down: the columns keep the block's width
        {{3, 4, 0, 0}, {1, 0}, {1, 0}}, // up: the extent passes above the source
        {{1, 3, 0, 0}, {2, 0}, {2, 0}}, // back inside: the range shrinks to the pointer's row
    };
    for (const Case &c : cases)
        EXPECT_EQ(TableFill::dragExtent(c.source, c.pointer), c.extent)
            << c.pointer.row << "," << c.pointer.column;
}

TEST(TableFillHandle, RepeatsTheBlockAsAPatternInEveryDirection)
{
    const FloatingTable table = tableOf({"A"}, {{""}, {""}, {"1"}, {"2"}, {""}, {""}, {""}, {""}});
    const TableCellBounds source{2, 3, 0, 0};

    const TableEdit down = TableFill::fromBlock(table, source, {2, 7, 0, 0});
    EXPECT_EQ(columnTexts(down.record, 0), (QStringList{"", "", "1", "2", "1", "2", "1", "2"}));
    EXPECT_EQ(down.actionName, u"Fill Table Cells");

    // Going up, the pattern is counted backwards from the source: row 1 is one step before row 2
    // and takes the block's last value, 2, while row 0 takes 1. A plain remainder of the negative
    // offset would not give these positions.
    const TableEdit up = TableFill::fromBlock(table, source, {0, 3, 0, 0});
    EXPECT_EQ(columnTexts(up.record, 0), (QStringList{"1", "2", "1", "2", "", "", "", ""}));
}

TEST(TableFillHandle, CopiesWholeCellsAcrossColumnsAndSkipsMissingOnes)
{
    FloatingTable table = tableOf({"A", "B", "C", "D", "E"},
                                  {{"a", "b", "", "", ""}, {"c", "d", "", "", ""}, {"x"}});
    table.rows[0].cells[0] = richCell(u"=B1*2"_s);

    // The target grows in both directions at once. Column 4 is two full widths from column 0 and
    // so repeats it.
    const TableEdit filled = TableFill::fromBlock(table, {0, 1, 0, 1}, {0, 2, 0, 4});
    EXPECT_EQ(rowTexts(filled.record, 0), (QStringList{"=B1*2", "b", "=B1*2", "b", "=B1*2"}));
    EXPECT_EQ(rowTexts(filled.record, 1), (QStringList{"c", "d", "c", "d", "c"}));
    EXPECT_EQ(filled.record.rows[0].cells[2], table.rows[0].cells[0]) << "format and links go too";
    // Row 2 repeats row 0, but only into the cell it holds.
    EXPECT_EQ(rowTexts(filled.record, 2), QStringList{"=B1*2"});
}

TEST(TableFillHandle, ReleasedOverTheSourceChangesNothingYetNamesAStep)
{
    const FloatingTable table = tableOf({"A", "B"}, {{"1", "2"}, {"3", "4"}});
    // The result is still an edit with a name, so comparing the records is what shows that nothing
    // changed.
    const TableEdit same = TableFill::fromBlock(table, {0, 1, 0, 1}, {0, 1, 0, 1});
    EXPECT_EQ(same.record, table);
    EXPECT_EQ(same.actionName, u"Fill Table Cells");
}

TEST(TableFillCommands, CopyTheFirstRowDownOrTheFirstColumnRight)
{
    FloatingTable table = tableOf({"A", "B", "C", "D"},
                                  {{"x", "y", "z", "w"}, {"=A1", "2", "", ""}, {"3", "4", "", ""},
                                   {"5"}, {"6", "7", "", ""}});
    table.rows[1].cells[0] = richCell(u"=A1+1"_s);

    // The source is the first row of the range, row 1, so row 0 keeps x and y.
    const auto down = TableFill::down(table, {1, 4, 0, 1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->actionName, u"Fill Table Down");
    EXPECT_EQ(columnTexts(down->record, 0), (QStringList{"x", "=A1+1", "=A1+1", "=A1+1", "=A1+1"}));
    // Row 3 has no cell in this column and appears as a dash; the fill does not create one.
    EXPECT_EQ(columnTexts(down->record, 1), (QStringList{"y", "2", "2", "-", "2"}));
    // Compares the whole cell, so more than its text has to be carried down.
    EXPECT_EQ(down->record.rows[4].cells[0], table.rows[1].cells[0]);

    // Each row repeats its own first cell across the range, so x and 3 spread independently.
    const auto right = TableFill::right(table, {0, 2, 0, 3});
    ASSERT_TRUE(right);
    EXPECT_EQ(right->actionName, u"Fill Table Right");
    EXPECT_EQ(rowTexts(right->record, 0), (QStringList{"x", "x", "x", "x"}));
    EXPECT_EQ(rowTexts(right->record, 2), (QStringList{"3", "3", "3", "3"}));

    // The first row or column is the source, so a range with just one leaves nothing to fill and
    // gives no edit.
    EXPECT_FALSE(TableFill::down(table, {2, 2, 0, 3})) << "one row";
    EXPECT_FALSE(TableFill::right(table, {0, 4, 1, 1})) << "one column";
}

} // namespace
