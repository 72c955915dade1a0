/*
 * Empties table cells without touching the table passed in: each command works on a copy of the
 * whole table, which then moves into a named TableEdit.
 */
#include "model/tables/TableCellClearing.h"

#include "model/tables/TableCellBounds.h"
#include "model/tables/TableCellLookup.h"
#include "model/tables/TableEdit.h"

namespace TableCellClearing {

void clear(TableCell &cell)
{
    // The test has to come before the text is emptied, since afterwards every cell would look
    // empty and its links would stay.
    if (!cell.rawValue.isEmpty())
        cell.hyperlinks.reset();
    cell.rawValue.clear();
    cell.format.reset();
}

TableEdit cells(const FloatingTable &table, const TableCellBounds &range)
{
    FloatingTable cleared = table;
    range.forEachHeldCell(cleared.rows, [](TableCell &cell) { clear(cell); });
    return TableEdit::named(std::move(cleared),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Clear Table Cells"));
}

std::optional<TableEdit> cell(const FloatingTable &table, const QUuid &rowID,
                              const QUuid &columnID)
{
    const TableCell *stored = TableCellLookup::storedCell(table, rowID, columnID);
    // A cell that holds only links counts as already clear.
    if (!stored || (stored->rawValue.isEmpty() && !stored->format))
        return std::nullopt;
    FloatingTable cleared = table;
    // Both indices are valid because storedCell found the cell, and the copy keeps the same order.
    clear(cleared.rows[TableCellLookup::rowIndex(table, rowID)]
              .cells[TableCellLookup::columnIndex(table, columnID)]);
    return TableEdit::named(std::move(cleared),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Clear Table Cell"));
}

} // namespace TableCellClearing
