#include "model/tables/TableEdit.h"

#include <QtCore/QCoreApplication>

TableEdit TableEdit::named(FloatingTable record, const char *actionName)
{
    return {std::move(record), QCoreApplication::translate(translationContext, actionName)};
}

void padShortRows(FloatingTable &table)
{
    for (TableRow &row : table.rows) {
        while (row.cells.size() < table.columns.size())
            row.cells.append(TableCell{});
    }
}
