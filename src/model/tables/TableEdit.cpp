/*
 * Packs an edited table with its undo name and evens out short rows.
 */
#include "model/tables/TableEdit.h"

TableEdit TableEdit::named(FloatingTable record, const char *actionName)
{
    return {std::move(record), QString::fromUtf8(actionName)};
}

void padShortRows(FloatingTable &table)
{
    // Only appends; surplus cells stay.
    for (TableRow &row : table.rows) {
        while (row.cells.size() < table.columns.size())
            row.cells.append(TableCell{});
    }
}
