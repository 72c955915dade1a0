/*
 * Works out a table's geometry from top to bottom. Column widths come first because wrapped text
 * is measured in them; the tallest wrapped cell then sets the one row height, which a manual
 * height may stretch, and only then are the header, divider and cell rectangles placed. The badge
 * bar and caption band are added below the grid and take no part in the stretching. A table
 * without columns returns early with a fixed height and no cells.
 */
#include "objects/tables/view/TableLayout.h"

#include "model/tables/CellParagraphStyle.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/TableColumnWidths.h"
#include "objects/tables/view/TableText.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

double TableLayout::lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

double TableLayout::naturalContentHeight(const FloatingTable &table, const QFont &font)
{
    const double line = lineHeight(font);
    const double header = table.style.showsHeader ? line + headerVerticalInset : 0;
    const qsizetype rows = table.rows.size() + (table.style.showsTotalRow ? 1 : 0);
    return header + double(rows) * (line + verticalCellInset(table.style.compact));
}

TableLayout TableLayout::compute(const FloatingTable &table, double width, const Inputs &inputs)
{
    TableLayout layout;
    if (table.columns.isEmpty()) {
        layout.totalSize = {width, emptyTableHeight};
        layout.contentHeight = emptyTableHeight;
        return layout;
    }
    const bool compact = table.style.compact;
    // The columns share what the gutter leaves; a view narrower than the gutter gives them 0, not
    // a negative width.
    layout.columnWidths = TableColumnWidths::of(table.columns, std::max(width - gutterWidth, 0.0));
    const double line = lineHeight(inputs.font);
    const double verticalInset = verticalCellInset(compact);
    layout.headerHeight = table.style.showsHeader ? line + headerVerticalInset : 0;

    // One wrapped cell that needs more lines makes every row that tall.
    double tallest = 0;
    for (qsizetype column = 0; column < table.columns.size(); ++column) {
        if (!table.columns[column].wrap)
            continue;
        const double textWidth =
            std::max(layout.columnWidths[column] - horizontalCellInset(compact), 0.0);
        if (textWidth <= 0)
            continue;
        const CellParagraphStyle &style = cellParagraphStyle(table.columns[column].alignment, true);
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            // A row may hold fewer cells than the table has columns; the absent ones add no height
            // here but still get a rectangle below.
            if (column >= table.rows[row].cells.size() || !inputs.displayText)
                continue;
            const QString text = inputs.displayText(row, column);
            if (text.isEmpty())
                continue;
            const double height =
                std::ceil(TableText::measuredHeight(text, inputs.font, textWidth, style));
            tallest = std::max(tallest, height + verticalInset);
        }
    }
    layout.rowHeight = std::max(line + verticalInset, tallest);

    // A manual height only ever makes the rows taller.
    const qsizetype stretchedRows = table.rows.size() + (table.style.showsTotalRow ? 1 : 0);
    // The extra height is spread over the body rows and the total row, while the header keeps its
    // own. With a header of 30 and 10 rows of 30 the natural height is 330, so a manual height of
    // 430 makes each row 40. Values above the largest manual height are capped, and a non-finite
    // one is ignored.
    if (table.manualHeight && std::isfinite(*table.manualHeight) && stretchedRows > 0) {
        const double target = std::min(*table.manualHeight, largestManualHeight);
        const double natural = layout.rowHeight * double(stretchedRows) + layout.headerHeight;
        if (target > natural)
            layout.rowHeight += (target - natural) / double(stretchedRows);
    }

    // Columns start after the gutter: widths of 100, 80 and 60 put the headers at 14, 114 and 194
    // and the dividers at 114 and 194.
    double x = gutterWidth;
    for (qsizetype column = 0; column < table.columns.size(); ++column) {
        const double columnWidth = layout.columnWidths[column];
        layout.headers.append(
            {table.columns[column].id, QRectF(x, 0, columnWidth, layout.headerHeight), column});
        x += columnWidth;
        if (column + 1 < table.columns.size())
            layout.columnDividers.append(x);
    }
    double y = layout.headerHeight;
    layout.cells.reserve(table.rows.size() * table.columns.size());
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        x = gutterWidth;
        for (qsizetype column = 0; column < table.columns.size(); ++column) {
            const double columnWidth = layout.columnWidths[column];
            // Exactly one entry is added per row and column, so the cell at (row, column) sits at
            // row * column count + column.
            layout.cells.append({table.rows[row].id, table.columns[column].id,
                                 QRectF(x, y, columnWidth, layout.rowHeight), column, row});
            x += columnWidth;
        }
        y += layout.rowHeight;
    }
    layout.contentHeight = y + (table.style.showsTotalRow ? layout.rowHeight : 0);
    double total = layout.contentHeight;
    if (inputs.hasBadgeBar) {
        layout.badgeBarRect = QRectF(0, layout.contentHeight, width, badgeBarHeight);
        total += badgeBarHeight;
    }
    // The caption band gets no rectangle of its own, only its share of the total height, below the
    // badge bar if there is one.
    if (inputs.hasCaptionBand)
        total += captionBandHeight;
    layout.totalSize = {width, total};
    layout.headerRect = QRectF(0, 0, width, layout.headerHeight);
    return layout;
}
