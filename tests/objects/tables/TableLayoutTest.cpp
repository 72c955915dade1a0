/*
 * Checks the geometry that TableLayout::compute derives from a table record, an overall width and
 * a set of inputs, with no view involved. Each test builds a small table with tableOf, changes its
 * style, height or wrapping, computes the layout again and compares rectangles and heights with
 * numbers worked out from the font's line height. The layout is a plain result of its arguments,
 * so a changed table needs a fresh compute call before its effect can be seen.
 */
#include "model/tables/FloatingTable.h"
#include "objects/tables/view/TableLayout.h"
#include "platform/desktop/fonts/Fonts.h"

#include <gtest/gtest.h>

namespace {

// Columns come first and every row is made with the same count, so the cells of a row always match
// the columns.
FloatingTable tableOf(qsizetype columns, qsizetype rows)
{
    FloatingTable table;
    for (qsizetype c = 0; c < columns; ++c)
        table.columns.append(FloatingTable::newColumn());
    for (qsizetype r = 0; r < rows; ++r)
        table.rows.append(FloatingTable::emptyRow(columns));
    return table;
}

// Filled by position, so the order of the fields in Inputs matters here. Without a text callback
// the layout has no cell text to measure.
TableLayout::Inputs inputs(std::function<QString(qsizetype, qsizetype)> text = {})
{
    return {Fonts::system(TableLayout::textPoints), false, false, std::move(text)};
}

TEST(TableLayout, RowsShareOneHeightBelowTheHeaderAndTheTotalRowAddsOne)
{
    FloatingTable table = tableOf(2, 3);
    const TableLayout plain = TableLayout::compute(table, 314, inputs());
    const double line = TableLayout::lineHeight(inputs().font);
    EXPECT_EQ(plain.headerHeight, line + 14);
    EXPECT_EQ(plain.rowHeight, line + 14);
    EXPECT_EQ(plain.headers.size(), 2);
    EXPECT_EQ(plain.cells.size(), 6);
    // Of the width 314, 14 lie left of the first column. The other 300 are split into two columns
    // of 150, so the only divider is at 14 + 150 = 164.
    EXPECT_EQ(plain.columnDividers, QList<double>{164});
    // Cells are stored row by row: index 5 is row 2, column 1 (2 * 2 + 1), hence two row heights
    // below the header.
    EXPECT_EQ(plain.cells[5].rect,
              QRectF(164, plain.headerHeight + 2 * plain.rowHeight, 150, plain.rowHeight));
    EXPECT_EQ(plain.contentHeight, plain.headerHeight + 3 * plain.rowHeight);
    EXPECT_EQ(plain.totalSize, QSizeF(314, plain.contentHeight));

    table.style.showsTotalRow = true;
    table.style.showsHeader = false;
    table.style.compact = true;
    const TableLayout compact = TableLayout::compute(table, 314, inputs());
    EXPECT_EQ(compact.headerHeight, 0);
    EXPECT_EQ(compact.headerRect.height(), 0);
    EXPECT_EQ(compact.cells[0].rect.top(), 0);
    EXPECT_EQ(compact.rowHeight, line + 8);
    // The hidden header adds nothing; three body rows and the total row make four.
    EXPECT_EQ(compact.contentHeight, 4 * compact.rowHeight);

    // No rows: the header alone; no columns: 56 and nothing else.
    EXPECT_EQ(TableLayout::compute(tableOf(2, 0), 300, inputs()).contentHeight, line + 14);
    const TableLayout empty = TableLayout::compute(tableOf(0, 0), 300, inputs());
    EXPECT_EQ(empty.totalSize, QSizeF(300, 56));
    EXPECT_TRUE(empty.cells.isEmpty() && empty.headers.isEmpty());
}

TEST(TableLayout, BadgeBarAndCaptionBandLieUnderTheGrid)
{
    const FloatingTable table = tableOf(1, 1);
    TableLayout::Inputs both = inputs();
    both.hasBadgeBar = true;
    both.hasCaptionBand = true;
    const TableLayout layout = TableLayout::compute(table, 300, both);
    ASSERT_TRUE(layout.badgeBarRect);
    // contentHeight covers the grid alone. The 30 of the badge bar and the 20 of the caption band
    // are added only to totalSize.
    EXPECT_EQ(*layout.badgeBarRect, QRectF(0, layout.contentHeight, 300, 30));
    EXPECT_EQ(layout.totalSize.height(), layout.contentHeight + 30 + 20);
}

TEST(TableLayout, AManualHeightStretchesTheRowsUpTo1400AndNeverShrinksThem)
{
    FloatingTable table = tableOf(1, 4);
    const double natural = TableLayout::compute(table, 300, inputs()).contentHeight;
    table.manualHeight = 3000;
    EXPECT_DOUBLE_EQ(TableLayout::compute(table, 300, inputs()).contentHeight, 1400);
    table.manualHeight = natural - 40;
    EXPECT_EQ(TableLayout::compute(table, 300, inputs()).contentHeight, natural);
    FloatingTable empty = tableOf(1, 0);
    // With no rows there is nothing to stretch, so the manual height is ignored and the header
    // alone remains.
    empty.manualHeight = 500;
    EXPECT_EQ(TableLayout::compute(empty, 300, inputs()).contentHeight,
              TableLayout::compute(tableOf(1, 0), 300, inputs()).headerHeight);
}

TEST(TableLayout, OnlyWrappedColumnsWithRoomMakeRowsTaller)
{
    FloatingTable table = tableOf(2, 2);
    const QString longText = QStringLiteral("a long text that needs several lines in a column");
    // Only row 1 holds the long text. Row 0 stays empty to show that the taller height is shared
    // by all rows, as the check on cells[0] confirms.
    const auto shows = [&](qsizetype row, qsizetype) {
        return row == 1 ? longText : QString();
    };
    const double base = TableLayout::compute(table, 214, inputs(shows)).rowHeight;
    // Unwrapped, the text changes nothing.
    table.columns[1].wrap = false;
    EXPECT_EQ(TableLayout::compute(table, 214, inputs(shows)).rowHeight, base);
    table.columns[1].wrap = true;
    const TableLayout wrapped = TableLayout::compute(table, 214, inputs(shows));
    EXPECT_GT(wrapped.rowHeight, base);
    EXPECT_EQ(wrapped.cells[0].rect.height(), wrapped.rowHeight);
    // A column without room for text (width 10: every width is 0) measures nothing.
    const TableLayout narrow = TableLayout::compute(table, 10, inputs(shows));
    EXPECT_EQ(narrow.rowHeight, base);
    EXPECT_EQ(narrow.columnWidths, (QList<double>{0, 0}));
    EXPECT_EQ(narrow.cells[1].rect.left(), 14);
}

} // namespace
