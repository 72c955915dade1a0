/*
 * Checks what a table selection covers, which focus is active in it and what text it copies.
 * Focuses name rows and columns by id, and a range turns its two corners into positions only when
 * it is given a table. The same range can therefore have bounds in one table and none in another
 * that lacks its ids.
 */
#include "TableFormulaFixture.h"
#include "model/tables/TableSelection.h"

#include <gtest/gtest.h>

namespace {

// Turns zero-based positions, which must exist in the table, into a focus that carries ids.
TableFocus bodyAt(const FloatingTable &table, qsizetype row, qsizetype column)
{
    return TableFocus::body(table.rows[row].id, table.columns[column].id);
}

TEST(TableSelection, RangeBoundsAreOrderedAndNeedTwoBodyCornersTheTableHolds)
{
    const FloatingTable table =
        tableOf({"A", "B", "C"}, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    // The anchor lies below and right of the extent, so the bounds must be sorted for rows and
    // columns separately: rows 1 to 2, columns 0 to 2.
    const TableRange range{bodyAt(table, 2, 2), bodyAt(table, 1, 0)};
    EXPECT_EQ(range.cellBounds(table), (TableRange::Bounds{1, 2, 0, 2}));
    // The mirror covers the same cells, but is another value.
    const TableRange mirror{range.extent, range.anchor};
    EXPECT_EQ(mirror.cellBounds(table), range.cellBounds(table));
    EXPECT_EQ(mirror.tabSeparatedText(table), range.tabSeparatedText(table));
    EXPECT_NE(mirror, range);
    const TableRange single{bodyAt(table, 1, 1), bodyAt(table, 1, 1)};
    EXPECT_EQ(single.cellBounds(table), (TableRange::Bounds{1, 1, 1, 1}));

    const TableRange headerCorner{TableFocus::header(table.columns[0].id), bodyAt(table, 1, 1)};
    EXPECT_EQ(headerCorner.cellBounds(table), std::nullopt);
    EXPECT_EQ(headerCorner.tabSeparatedText(table), "");
    const TableRange gone{TableFocus::body(QUuid::createUuid(), table.columns[0].id),
                          bodyAt(table, 1, 1)};
    EXPECT_EQ(gone.cellBounds(table), std::nullopt);
    EXPECT_EQ(gone.tabSeparatedText(table), "");
}

TEST(TableSelection, CopiedTextShowsCellsWithTheirBreaksAndTabsAsSpaces)
{
    const PinnedTableEnvironment environment("en_US");
    struct Case
    {
        const char *cell;
        const char *copied;
    };
    // A carriage return with its line feed counts as one break and gives one space, while two line
    // feeds give two. A tab left in a cell would read as a column boundary in the copied text.
    for (const Case &c : {Case{"a\r\nb", "a b"}, Case{"a\n\nb", "a  b"}, Case{"a\tb", "a b"},
                          Case{"a\u2028b\u2029c", "a b c"}, Case{"a\rb", "a b"}}) {
        const FloatingTable table = tableOf({"A", "B"}, {{c.cell, "x"}});
        const TableRange range{bodyAt(table, 0, 0), bodyAt(table, 0, 1)};
        EXPECT_EQ(range.tabSeparatedText(table), QString::fromUtf8(c.copied) + "\tx") << c.cell;
    }
    // Formulas copy as their results.
    const FloatingTable sums = tableOf({"A", "B"}, {{"2", "=A*3"}});
    EXPECT_EQ((TableRange{bodyAt(sums, 0, 0), bodyAt(sums, 0, 1)}.tabSeparatedText(sums)), "2\t6");
}

TEST(TableSelection, AnEmptyTwoByThreeRangeCopiesAsTwoLinesOfTwoTabs)
{
    const FloatingTable table = tableOf({"A", "B", "C"}, {{"", "", ""}, {"", "", ""}});
    // Three cells need two tabs, and the line break stands between rows with none after the last.
    // The extra parentheses keep the macro from splitting the argument at the commas inside the
    // braces.
    EXPECT_EQ((TableRange{bodyAt(table, 0, 0), bodyAt(table, 1, 2)}.tabSeparatedText(table)),
              "\t\t\n\t\t");
}

TEST(TableSelection, TheActiveFocusIsTheCellOrTheRangesExtent)
{
    const FloatingTable table = tableOf({"A", "B"}, {{"1", "2"}});
    const TableFocus first = bodyAt(table, 0, 0);
    const TableFocus second = bodyAt(table, 0, 1);
    EXPECT_EQ(TableSelection::cell(first).activeFocus(), first);
    EXPECT_EQ(TableSelection::range({first, second}).activeFocus(), second);
    EXPECT_EQ(TableSelection().activeFocus(), std::nullopt);
    EXPECT_EQ(TableSelection::cell(first), TableSelection::cell(first));
    // A range whose corners coincide covers one cell, but stays a different value from a selection
    // of that cell.
    EXPECT_NE(TableSelection::cell(first), TableSelection::range({first, first}));
    EXPECT_NE(TableFocus::header(first.columnID), TableFocus::body(QUuid(), first.columnID));
}

} // namespace
