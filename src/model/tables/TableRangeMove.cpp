/*
 * Moves or copies a block of cells by reading it, clearing the source when moving, and writing it
 * at the target, all on a copy of the table. landing() works out the covered range, and apply()
 * relies on it to refuse a block that would not fit. The three steps must keep this order, or an
 * overlapping move would lose values.
 */
#include "model/tables/TableRangeMove.h"

#include "model/tables/TableCellClearing.h"

#include <algorithm>

namespace TableRangeMove {

std::optional<TableCellBounds> landing(const FloatingTable &table, const TableCellBounds &source,
                                       TableCellIndex target)
{
    // Bounds are inclusive, hence the - 1: two rows dropped on row 4 cover rows 4 to 5.
    const TableCellBounds placed{target.row, target.row + source.rowCount() - 1, target.column,
                                 target.column + source.columnCount() - 1};
    if (!placed.liesWithin(table.rows.size(), table.columns.size()))
        return std::nullopt;
    return placed;
}

std::optional<Result> apply(const FloatingTable &table, const TableCellBounds &source,
                            TableCellIndex target, Mode mode)
{
    if (target == source.topLeft() ||
        !source.liesWithin(table.rows.size(), table.columns.size()))
        return std::nullopt;
    const std::optional<TableCellBounds> placed = landing(table, source, target);
    if (!placed)
        return std::nullopt;
    FloatingTable moved = table;
    // Must come before the indexing below, since a short row would lack cells to clear or write.
    padShortRows(moved);
    QList<QList<TableCell>> block;
    block.reserve(source.rowCount());
    for (qsizetype row = source.firstRow; row <= source.lastRow; ++row) {
        QList<TableCell> &cells = moved.rows[row].cells;
        block.append(cells.mid(source.firstColumn, source.columnCount()));
        if (mode == Mode::move) {
            for (qsizetype column = source.firstColumn; column <= source.lastColumn; ++column)
                TableCellClearing::clear(cells[column]);
        }
    }
    // For a row a, b, c with its first two cells moved to column 1, the block is a, b; clearing
    // leaves two empties and c, and writing gives empty, a, b.
    for (qsizetype offset = 0; offset < block.size(); ++offset)
        std::copy(block[offset].begin(), block[offset].end(),
                  moved.rows[placed->firstRow + offset].cells.begin() + placed->firstColumn);
    return Result{TableEdit::named(std::move(moved),
                                   mode == Mode::copy
                                       ? QT_TRANSLATE_NOOP("FloatingTableView", "Copy Cells")
                                       : QT_TRANSLATE_NOOP("FloatingTableView", "Move Cells")),
                  *placed};
}

} // namespace TableRangeMove
