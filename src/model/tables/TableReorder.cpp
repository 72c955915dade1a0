/*
 * Turns a pointer position into a drop gap and moves a column or row there. Gaps are numbered 0 to
 * count in the order before the move, while the list's move() wants the item's final index;
 * reorderDestination converts between them. An unknown ID or a drop that changes nothing yields no
 * edit. Cells belong to columns by position, so a column move shifts both alike.
 */
#include "model/tables/TableReorder.h"

#include "model/tables/TableCellLookup.h"
#include "model/tables/TableEdit.h"

#include <algorithm>

namespace {

// The index the moved item takes once its own slot is gone; none when that is where it is.
std::optional<qsizetype> reorderDestination(qsizetype source, qsizetype dropIndex,
                                            qsizetype count)
{
    // With source 1 of four, gap 3 becomes 2 as the items after the source close up; gaps 1 and 2
    // both give 1, so no move. Out-of-range gaps are clamped.
    qsizetype destination = qBound(qsizetype(0), dropIndex, count);
    if (source < destination)
        --destination;
    if (destination == source)
        return std::nullopt;
    return destination;
}

} // namespace

namespace TableReorder {

std::optional<qsizetype> columnDropIndex(const QList<double> &headerMiddles, double x)
{
    if (headerMiddles.isEmpty())
        return std::nullopt;
    // Expects the middles in ascending order. A pointer exactly on a middle falls after that
    // column, and past the last one end() gives the column count.
    const auto after = std::find_if(headerMiddles.begin(), headerMiddles.end(),
                                    [x](double middle) { return middle > x; });
    return after - headerMiddles.begin();
}

std::optional<qsizetype> rowDropIndex(qsizetype rowCount, double rowHeight, double headerHeight,
                                      double y)
{
    if (rowCount <= 0)
        return std::nullopt;
    for (qsizetype row = 0; row < rowCount; ++row) {
        // With 20-high rows under a 30-high header, the first middles are 40 and 60, so y = 45
        // gives gap 1; a y inside the header gives 0.
        if (y < (double(row) + 0.5) * rowHeight + headerHeight)
            return row;
    }
    return rowCount;
}

std::optional<TableEdit> column(const FloatingTable &table, const QUuid &columnID,
                                qsizetype dropIndex)
{
    const qsizetype source = TableCellLookup::columnIndex(table, columnID);
    if (source < 0)
        return std::nullopt;
    const auto destination = reorderDestination(source, dropIndex, table.columns.size());
    if (!destination)
        return std::nullopt;
    FloatingTable reordered = table;
    reordered.columns.move(source, *destination);
    // Short rows may lack the source or destination cell, and move() needs both indexes valid.
    padShortRows(reordered);
    for (TableRow &row : reordered.rows)
        row.cells.move(source, *destination);
    return TableEdit::named(std::move(reordered),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Reorder Table Column"));
}

std::optional<TableEdit> row(const FloatingTable &table, const QUuid &rowID, qsizetype dropIndex)
{
    const qsizetype source = TableCellLookup::rowIndex(table, rowID);
    if (source < 0)
        return std::nullopt;
    const auto destination = reorderDestination(source, dropIndex, table.rows.size());
    if (!destination)
        return std::nullopt;
    FloatingTable reordered = table;
    reordered.rows.move(source, *destination);
    return TableEdit::named(std::move(reordered),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Reorder Table Row"));
}

} // namespace TableReorder
