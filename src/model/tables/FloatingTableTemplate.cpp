/*
 * Builds the tables that can be inserted from a fixed set of templates. Each template settles its
 * columns first, either blank ones or the titled and typed budget ones, and rows of matching width
 * follow. Geometry and dates are filled in last, and the finished table is returned by value.
 */
#include "model/tables/FloatingTableTemplate.h"

#include "model/tables/FloatingTable.h"
#include "model/values/Identifier.h"

#include <QtCore/QCoreApplication>

namespace {

TableColumn templateColumn(const QString &title, ColumnType type, ColumnAlignment alignment)
{
    TableColumn column = FloatingTable::newColumn(title);
    column.type = type;
    column.alignment = alignment;
    return column;
}

QList<TableColumn> blankColumns(int count)
{
    QList<TableColumn> columns;
    for (int i = 0; i < count; ++i)
        columns.append(FloatingTable::newColumn());
    return columns;
}

// Titles are translated when the table is made and handed over as finished text. Total is an
// ordinary currency column: no formula is put in it.
QList<TableColumn> budgetColumns()
{
    const auto title = [](const char *text) {
        return QCoreApplication::translate("FloatingTableTemplate", text);
    };
    return {
        templateColumn(title("Item"), ColumnType::text, ColumnAlignment::leading),
        templateColumn(title("Cost"), ColumnType::currency, ColumnAlignment::trailing),
        templateColumn(title("Qty"), ColumnType::number, ColumnAlignment::trailing),
        templateColumn(title("Total"), ColumnType::currency, ColumnAlignment::trailing),
    };
}

} // namespace

namespace FloatingTableTemplates {

QString title(FloatingTableTemplate tableTemplate)
{
    return Enums::label(tableTemplate);
}

FloatingTable makeTable(FloatingTableTemplate tableTemplate, double x, double y, double width)
{
    FloatingTable table;
    table.id = Identifier::make();
    int rowCount = 0;
    switch (tableTemplate) {
    case FloatingTableTemplate::blank2x2:
        table.columns = blankColumns(2);
        rowCount = 2;
        break;
    case FloatingTableTemplate::blank3x3:
        table.columns = blankColumns(3);
        rowCount = 3;
        break;
    case FloatingTableTemplate::budget:
        table.columns = budgetColumns();
        rowCount = 3;
        break;
    }
    // Row width is taken from the column count, so the columns must be set before this loop;
    // budget gives three rows of four cells.
    for (int i = 0; i < rowCount; ++i)
        table.rows.append(FloatingTable::emptyRow(table.columns.size()));
    table.x = x;
    table.y = y;
    table.width = width;
    // Geometry is settled only once columns, rows, position and width are all in place.
    table.normalizeGeometry();
    table.createdAt = table.modifiedAt = Date::now();
    return table;
}

} // namespace FloatingTableTemplates
