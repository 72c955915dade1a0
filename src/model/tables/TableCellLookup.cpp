/*
 * Resolves row and column ids to positions, cells and texts, and compares open editors with what
 * is stored. The lookups rest on one linear search, and an id that is gone turns into -1, null, a
 * default or none instead of a failure. Returned pointers lead into the table passed in, so they
 * hold only while it lives and its lists stay unchanged.
 */
#include "model/tables/TableCellLookup.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/TableDisplayText.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextEquality.h"

#include <algorithm>

namespace {

template<class Item> qsizetype indexWithID(const QList<Item> &items, const QUuid &id)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&id](const Item &item) { return item.id == id; });
    return found == items.end() ? -1 : found - items.begin();
}

const TableColumn *columnWithID(const FloatingTable &table, const QUuid &columnID)
{
    const qsizetype index = indexWithID(table.columns, columnID);
    return index < 0 ? nullptr : &table.columns[index];
}

} // namespace

namespace TableCellLookup {

qsizetype rowIndex(const FloatingTable &table, const QUuid &rowID)
{
    return indexWithID(table.rows, rowID);
}

qsizetype columnIndex(const FloatingTable &table, const QUuid &columnID)
{
    return indexWithID(table.columns, columnID);
}

const TableCell *storedCell(const FloatingTable &table, const std::optional<QUuid> &rowID,
                            const QUuid &columnID)
{
    if (!rowID)
        return nullptr;
    const qsizetype row = rowIndex(table, *rowID);
    const qsizetype column = columnIndex(table, columnID);
    // The row is tested before it is used as an index. A row may hold fewer cells than the table
    // has columns: with 2 cells and column index 2 the result is null.
    if (row < 0 || column < 0 || column >= table.rows[row].cells.size())
        return nullptr;
    return &table.rows[row].cells[column];
}

ColumnAlignment columnAlignment(const FloatingTable &table, const QUuid &columnID)
{
    const TableColumn *column = columnWithID(table, columnID);
    return column ? column->alignment : ColumnAlignment::leading;
}

QString editableText(const FloatingTable &table, const std::optional<QUuid> &rowID,
                     const QUuid &columnID)
{
    if (!rowID) {
        const TableColumn *column = columnWithID(table, columnID);
        return column ? column->title : QString();
    }
    const TableCell *cell = storedCell(table, rowID, columnID);
    return cell ? cell->rawValue : QString();
}

std::optional<QString> copiedText(const FloatingTable &table, const std::optional<QUuid> &rowID,
                                  const QUuid &columnID)
{
    // The column is checked before the header case, so an unknown column gives none here, where
    // editableText gives an empty text.
    const qsizetype column = columnIndex(table, columnID);
    if (column < 0)
        return std::nullopt;
    if (!rowID)
        return table.columns[column].title;
    const qsizetype row = rowIndex(table, *rowID);
    if (row < 0)
        return std::nullopt;
    // A known row too short for the column still reaches displayText, which returns an empty text,
    // so the caller gets that and not none.
    return displayText(table, row, column);
}

bool captionEditIsPending(const QString &editorText, const std::optional<QString> &caption)
{
    // Only the editor's side is trimmed: spaces typed around a stored "Sales" are no pending edit,
    // nor is a blank editor when there is no caption.
    return !textEquals(TextCharacters::trimmedWhitespaceAndNewlines(editorText),
                       caption.value_or(QString()));
}

bool headerEditIsPending(const FloatingTable &table, const QUuid &columnID,
                         const QString &editorText)
{
    const TableColumn *column = columnWithID(table, columnID);
    return !column || !textEquals(editorText, column->title);
}

bool cellEditIsPending(const FloatingTable &table, const QUuid &rowID, const QUuid &columnID,
                       const QString &editorText,
                       const std::optional<QList<TextHyperlink>> &editorLinks)
{
    const TableCell *cell = storedCell(table, rowID, columnID);
    if (!cell)
        return false;
    if (!textEquals(editorText, cell->rawValue))
        return true;
    // Reached only when the texts match, so this finds edits that changed the links alone.
    return TextHyperlink::sanitized(editorLinks, editorText) != cell->hyperlinks;
}

} // namespace TableCellLookup
