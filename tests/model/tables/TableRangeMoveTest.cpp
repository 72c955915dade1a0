/*
 * Checks moving and copying a rectangular block of cells inside a three-column table. Blocks are
 * given as first row, last row, first column, last column, all inclusive and counted from 0, and
 * the target is the row and column of the block's new top left corner. An accepted call returns a
 * new record, an action name and the landing bounds; a refused one returns nothing.
 */
#include "model/tables/TableRangeMove.h"
#include "tables/TableFormulaFixture.h"
#include "tables/TableTestSupport.h"

using Mode = TableRangeMove::Mode;

namespace {

FloatingTable letterGrid()
{
    return tableOf({"A", "B", "C"}, {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
}

TEST(TableRangeMove, MovesTheBlockAndClearsWhereItWas)
{
    FloatingTable table = letterGrid();
    table.rows[0].cells[0] = richCell(QStringLiteral("a"));

    // Source and landing overlap in row 1, so the block has to be read in full before cells are
    // cleared or written. Otherwise "d" and "e" would be lost before reaching row 2.
    const auto moved = TableRangeMove::apply(table, {0, 1, 0, 1}, {1, 0}, Mode::move);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->edit.actionName, u"Move Cells");
    EXPECT_EQ(rowTexts(moved->edit.record, 0), (QStringList{"", "", "c"}));
    EXPECT_EQ(rowTexts(moved->edit.record, 1), (QStringList{"a", "b", "f"}));
    EXPECT_EQ(rowTexts(moved->edit.record, 2), (QStringList{"d", "e", "i"}));
    EXPECT_EQ(moved->edit.record.rows[1].cells[0], table.rows[0].cells[0]);
    EXPECT_EQ(moved->edit.record.rows[0].cells[0], TableCell{}) << "cleared cells lose format and links";
    EXPECT_EQ(moved->landing, (TableCellBounds{1, 2, 0, 1}));
}

TEST(TableRangeMove, CopiesWithTheSourceKept)
{
    const auto copied = TableRangeMove::apply(letterGrid(), {0, 0, 0, 1}, {2, 1}, Mode::copy);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->edit.actionName, u"Copy Cells");
    EXPECT_EQ(rowTexts(copied->edit.record, 0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(rowTexts(copied->edit.record, 2), (QStringList{"g", "a", "b"}));
}

TEST(TableRangeMove, RefusesABlockThatStaysOrDoesNotFit)
{
    const FloatingTable table = letterGrid();
    EXPECT_FALSE(TableRangeMove::apply(table, {0, 1, 0, 1}, {0, 0}, Mode::move));
    // Two rows starting at row 2 would need a row 3, and in the next check two columns from column
    // 2 would need a column 3.
    EXPECT_FALSE(TableRangeMove::apply(table, {0, 1, 0, 1}, {2, 0}, Mode::move));
    EXPECT_FALSE(TableRangeMove::apply(table, {0, 1, 0, 1}, {0, 2}, Mode::copy));
    EXPECT_FALSE(TableRangeMove::landing(table, {0, 1, 0, 1}, {2, 2}));
    EXPECT_EQ(TableRangeMove::landing(table, {0, 1, 0, 1}, {1, 1}), (TableCellBounds{1, 2, 1, 2}));
}

TEST(TableRangeMove, LosesNoValueToAShortRow)
{
    const FloatingTable table = tableOf({"A", "B", "C"}, {{"a", "b", "c"}, {"d"}});
    // The second row holds one cell but receives values at columns 1 and 2, so it must grow to
    // three cells.
    const auto moved = TableRangeMove::apply(table, {0, 0, 1, 2}, {1, 1}, Mode::move);
    ASSERT_TRUE(moved);
    EXPECT_EQ(rowTexts(moved->edit.record, 0), (QStringList{"a", "", ""}));
    EXPECT_EQ(rowTexts(moved->edit.record, 1), (QStringList{"d", "b", "c"}));
}

} // namespace
