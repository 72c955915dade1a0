/*
 * Edits a table's grid in place while keeping each cell under its column by position. An edit that
 * names an element first turns the id into an index and checks the limits, and only then changes
 * the lists, so a refused edit returns false with nothing touched. Column edits also walk the
 * rows, because a column and its cells are tied by nothing but their shared index.
 */
#include "model/tables/FloatingTable.h"

#include "model/values/Identifier.h"

#include <algorithm>

namespace {

template<class T> std::optional<qsizetype> indexWithID(const QList<T> &items, const QUuid &id)
{
    const auto found =
        std::find_if(items.cbegin(), items.cend(), [&id](const T &item) { return item.id == id; });
    if (found == items.cend())
        return std::nullopt;
    return found - items.cbegin();
}

// A cell goes in at `position`, or at the end of a row too short to reach it.
void insertCellAt(TableRow &row, qsizetype position, const TableCell &cell)
{
    // A row with 1 cell and a position of 3 takes the new cell at index 1, since a QList can't
    // insert past its end.
    row.cells.insert(std::min(position, row.cells.size()), cell);
}

} // namespace

std::optional<qsizetype> FloatingTable::indexOfRow(const QUuid &rowID) const
{
    return indexWithID(rows, rowID);
}

std::optional<qsizetype> FloatingTable::indexOfColumn(const QUuid &columnID) const
{
    return indexWithID(columns, columnID);
}

bool FloatingTable::insertRow(const QUuid &rowID, bool below)
{
    const std::optional<qsizetype> index = indexOfRow(rowID);
    if (rows.size() >= maximumRows || !index)
        return false;
    // For a row at index 2, inserting below uses 3 and inserting above uses 2, which pushes the
    // named row down. An index equal to the row count appends.
    rows.insert(*index + (below ? 1 : 0), emptyRow(columns.size()));
    return true;
}

bool FloatingTable::appendRow()
{
    if (rows.size() >= maximumRows)
        return false;
    rows.append(emptyRow(columns.size()));
    return true;
}

bool FloatingTable::duplicateRow(const QUuid &rowID)
{
    const std::optional<qsizetype> index = indexOfRow(rowID);
    if (rows.size() >= maximumRows || !index)
        return false;
    TableRow copy = rows[*index];
    // With the old id kept, indexOfRow would find only the original and deleteRow would remove
    // both rows.
    copy.id = Identifier::make();
    rows.insert(*index + 1, copy);
    return true;
}

bool FloatingTable::deleteRow(const QUuid &rowID)
{
    if (rows.size() < 2 || !indexOfRow(rowID))
        return false;
    rows.removeIf([&rowID](const TableRow &row) { return row.id == rowID; });
    return true;
}

bool FloatingTable::insertColumn(const QUuid &columnID, bool after)
{
    const std::optional<qsizetype> index = indexOfColumn(columnID);
    if (columns.size() >= maximumColumns || !index)
        return false;
    const qsizetype position = *index + (after ? 1 : 0);
    columns.insert(position, newColumn());
    for (TableRow &row : rows)
        insertCellAt(row, position, TableCell());
    return true;
}

bool FloatingTable::duplicateColumn(const QUuid &columnID)
{
    const std::optional<qsizetype> index = indexOfColumn(columnID);
    if (columns.size() >= maximumColumns || !index)
        return false;
    TableColumn copy = columns[*index];
    copy.id = Identifier::make();
    columns.insert(*index + 1, copy);
    // The conditional yields a temporary copy of the cell, so the insertion may move the row's
    // storage without disturbing its source.
    for (TableRow &row : rows)
        insertCellAt(row, *index + 1, *index < row.cells.size() ? row.cells[*index] : TableCell());
    return true;
}

bool FloatingTable::deleteColumn(const QUuid &columnID)
{
    const std::optional<qsizetype> index = indexOfColumn(columnID);
    if (columns.size() < 2 || !index)
        return false;
    columns.removeAt(*index);
    for (TableRow &row : rows) {
        // A row too short to reach the column has no cell there to remove.
        if (*index < row.cells.size())
            row.cells.removeAt(*index);
    }
    return true;
}
