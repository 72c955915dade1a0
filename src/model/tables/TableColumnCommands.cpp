/*
 * Builds the edits for column wrapping, column alignment and table spacing. Each command alters a
 * copy of the table and moves it into a named edit. A toggle changes something whenever its target
 * exists, while the alignment commands compare first, so that no edit without effect is made.
 */
#include "model/tables/TableColumnCommands.h"

#include "model/tables/TableCellLookup.h"
#include "model/tables/TableEdit.h"

#include <algorithm>

namespace TableColumnCommands {

std::optional<TableEdit> toggleWrap(const FloatingTable &table, const QUuid &columnID)
{
    const qsizetype index = TableCellLookup::columnIndex(table, columnID);
    if (index < 0)
        return std::nullopt;
    FloatingTable toggled = table;
    // Non-const indexing detaches the copied column list, so flipping the flag through this
    // reference leaves the caller's table alone.
    bool &wrap = toggled.columns[index].wrap;
    wrap = !wrap;
    return TableEdit::named(std::move(toggled),
                            wrap ? QT_TRANSLATE_NOOP("FloatingTableView", "Wrap Text in Column")
                                 : QT_TRANSLATE_NOOP("FloatingTableView", "Disable Text Wrap"));
}

std::optional<TableEdit> align(const FloatingTable &table, const QUuid &columnID,
                               ColumnAlignment alignment)
{
    const qsizetype index = TableCellLookup::columnIndex(table, columnID);
    // The index is tested first because -1 must not reach the column list.
    if (index < 0 || table.columns[index].alignment == alignment)
        return std::nullopt;
    FloatingTable aligned = table;
    aligned.columns[index].alignment = alignment;
    return TableEdit::named(std::move(aligned),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Align Table Column"));
}

std::optional<TableEdit> alignAll(const FloatingTable &table, ColumnAlignment alignment)
{
    // all_of is true for an empty list, so a table without columns gives no edit.
    const bool aligned = std::all_of(
        table.columns.begin(), table.columns.end(),
        [alignment](const TableColumn &column) { return column.alignment == alignment; });
    if (aligned)
        return std::nullopt;
    FloatingTable realigned = table;
    for (TableColumn &column : realigned.columns)
        column.alignment = alignment;
    return TableEdit::named(std::move(realigned),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Align Table Columns"));
}

TableEdit toggleCompactSpacing(const FloatingTable &table)
{
    FloatingTable toggled = table;
    toggled.style.compact = !toggled.style.compact;
    return TableEdit::named(std::move(toggled),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Change Table Spacing"));
}

} // namespace TableColumnCommands
