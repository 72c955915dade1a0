/*
 * Exercises the row and column edits of FloatingTable on small tables that tableOfSize builds in
 * memory. The edits change the table in place and report through their result whether they did so.
 * The limits tested are 1 to 200 rows and 1 to 12 columns, approached from just inside so that one
 * edit succeeds and the next is refused. Where a copy is taken first, the refused edits must leave
 * the table equal to it, which rules out half-made changes as well.
 */
#include "model/tables/FloatingTable.h"

#include <gtest/gtest.h>

namespace {

// Appends straight to the lists instead of going through the edits under test, so a table can also
// start outside their limits, for example with no rows. Titles count from zero: two columns are
// called C0 and C1.
FloatingTable tableOfSize(qsizetype columns, qsizetype rows)
{
    FloatingTable table;
    table.id = QUuid::createUuid();
    for (qsizetype c = 0; c < columns; ++c)
        table.columns.append(FloatingTable::newColumn(QStringLiteral("C%1").arg(c)));
    for (qsizetype r = 0; r < rows; ++r)
        table.rows.append(FloatingTable::emptyRow(columns));
    return table;
}

TEST(FloatingTableRowColumnEdits, RowsStayWithinOneToTwoHundred)
{
    // With 199 rows there is room for exactly one more, so the three ways of adding a row are then
    // refused at 200.
    FloatingTable table = tableOfSize(2, 199);
    const QUuid first = table.rows[0].id;
    ASSERT_TRUE(table.appendRow());
    ASSERT_EQ(table.rows.size(), 200);
    const FloatingTable full = table;
    EXPECT_FALSE(table.appendRow());
    EXPECT_FALSE(table.insertRow(first, true));
    EXPECT_FALSE(table.duplicateRow(first));
    EXPECT_EQ(table, full);

    FloatingTable single = tableOfSize(2, 1);
    EXPECT_FALSE(single.deleteRow(single.rows[0].id));
    EXPECT_EQ(single.rows.size(), 1);
    // A table without rows has no row to insert beside, so insertRow is refused for the unknown
    // id. appendRow needs no neighbour and sizes the new row from the two columns.
    FloatingTable none = tableOfSize(2, 0);
    EXPECT_FALSE(none.insertRow(QUuid::createUuid(), false));
    EXPECT_TRUE(none.appendRow());
    EXPECT_EQ(none.rows[0].cells.size(), 2);
}

TEST(FloatingTableRowColumnEdits, NewRowsGoAboveOrBelowWithOneEmptyCellPerColumn)
{
    FloatingTable table = tableOfSize(3, 2);
    const QUuid second = table.rows[1].id;
    // With false the new row goes above, which pushes the second row from index 1 to 2.
    ASSERT_TRUE(table.insertRow(second, false));
    EXPECT_EQ(table.rows[2].id, second);
    // With true the new row goes below, so the second row stays at 2 and the new one lands at 3.
    ASSERT_TRUE(table.insertRow(second, true));
    EXPECT_EQ(table.rows[2].id, second);
    EXPECT_EQ(table.rows[3].cells, QList<TableCell>(3));
    EXPECT_NE(table.rows[3].id, table.rows[1].id);
    ASSERT_TRUE(table.deleteRow(second));
    EXPECT_EQ(table.rows.size(), 3);
    EXPECT_FALSE(table.indexOfRow(second));
}

TEST(FloatingTableRowColumnEdits, ColumnsStayWithinOneToTwelve)
{
    // Duplicating takes the twelfth and last place, after which both inserting and duplicating
    // must fail.
    FloatingTable table = tableOfSize(11, 1);
    const QUuid first = table.columns[0].id;
    ASSERT_TRUE(table.duplicateColumn(first));
    const FloatingTable full = table;
    EXPECT_FALSE(table.insertColumn(first, true));
    EXPECT_FALSE(table.duplicateColumn(first));
    EXPECT_EQ(table, full);

    FloatingTable single = tableOfSize(1, 2);
    const FloatingTable before = single;
    EXPECT_FALSE(single.deleteColumn(single.columns[0].id));
    EXPECT_FALSE(single.deleteColumn(QUuid::createUuid()));
    // This table has room for more columns, so only the unknown id can be the reason for the
    // refusal.
    EXPECT_FALSE(single.insertColumn(QUuid::createUuid(), true));
    EXPECT_EQ(single, before);
}

TEST(FloatingTableRowColumnEdits, ColumnEditsKeepEveryRowInStepEvenShortOnes)
{
    FloatingTable table = tableOfSize(3, 2);
    table.rows[1].cells.resize(1); // a row short of cells
    table.rows[0].cells[1].rawValue = QStringLiteral("b");
    const QUuid middle = table.columns[1].id;
    // The new column lands at index 2, right of the middle one. The full row gets its empty cell
    // at the same index, so "b" keeps its place under column 1.
    ASSERT_TRUE(table.insertColumn(middle, true));
    EXPECT_EQ(table.columns[2].title, "");
    EXPECT_EQ(table.columns[2].type, ColumnType::text);
    EXPECT_EQ(table.rows[0].cells.size(), 4);
    EXPECT_EQ(table.rows[0].cells[1].rawValue, "b");
    EXPECT_EQ(table.rows[0].cells[2].rawValue, "");
    // The short row takes the new cell at its end.
    EXPECT_EQ(table.rows[1].cells.size(), 2);

    // The short row has two cells and the removed column is at index 3, past its end, so it loses
    // nothing while the full row goes from four cells to three.
    ASSERT_TRUE(table.deleteColumn(table.columns[3].id));
    EXPECT_EQ(table.rows[0].cells.size(), 3);
    EXPECT_EQ(table.rows[1].cells.size(), 2);
}

TEST(FloatingTableRowColumnEdits, DuplicatesCopyFormatsAndLinksUnderFreshIds)
{
    FloatingTable table = tableOfSize(2, 2);
    // The reference stays bound to the cell in table. The duplicating below runs on copies, so the
    // comparison is with a source cell that no edit has touched.
    TableCell &cell = table.rows[0].cells[0];
    cell.rawValue = QStringLiteral("see docs");
    cell.format = TableCellFormat::decimal(2);
    cell.hyperlinks = QList{TextHyperlink{4, 4, QStringLiteral("https://example.com")}};
    table.columns[0].wrap = true;
    table.columns[0].widthFraction = 0.4;

    FloatingTable columns = table;
    ASSERT_TRUE(columns.duplicateColumn(columns.columns[0].id));
    EXPECT_NE(columns.columns[1].id, columns.columns[0].id);
    EXPECT_EQ(columns.columns[1].title, columns.columns[0].title);
    // The copy keeps the full fraction; 0.4 is not shared out between the two columns.
    EXPECT_EQ(columns.columns[1].widthFraction, 0.4);
    EXPECT_TRUE(columns.columns[1].wrap);
    // The duplicate sits directly right of its source, so the copied cell is at index 1 with its
    // text, format and links.
    EXPECT_EQ(columns.rows[0].cells[1], cell);

    FloatingTable rows = table;
    ASSERT_TRUE(rows.duplicateRow(rows.rows[0].id));
    EXPECT_NE(rows.rows[1].id, rows.rows[0].id);
    EXPECT_EQ(rows.rows[1].cells, rows.rows[0].cells);
    EXPECT_EQ(rows.rows.size(), 3);
}

} // namespace
