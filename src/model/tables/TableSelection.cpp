/*
 * Resolves selections held as row and column ids against a table at the moment they are used: ids
 * become index bounds, and bounds become tab-separated text. The hashes cover the same fields that
 * equality compares, so equal values hash alike.
 */
#include "model/tables/TableSelection.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/TableExport.h"


size_t qHash(const TableFocus &focus, size_t seed)
{
    // An absent row id is hashed as a null QUuid; hashing has_value() too keeps it distinct from a
    // present id that is null.
    return qHashMulti(seed, focus.rowID.has_value(), focus.rowID.value_or(QUuid()), focus.columnID,
                      focus.isHeader);
}

size_t qHash(const TableRange &range, size_t seed)
{
    return qHashMulti(seed, range.anchor, range.extent);
}

std::optional<TableRange::Bounds> TableRange::cellBounds(const FloatingTable &table) const
{
    // Only the presence of a row id decides; the header flag is not read.
    if (!anchor.rowID || !extent.rowID)
        return std::nullopt;
    const std::optional<qsizetype> anchorRow = table.indexOfRow(*anchor.rowID);
    const std::optional<qsizetype> extentRow = table.indexOfRow(*extent.rowID);
    const std::optional<qsizetype> anchorColumn = table.indexOfColumn(anchor.columnID);
    const std::optional<qsizetype> extentColumn = table.indexOfColumn(extent.columnID);
    if (!anchorRow || !extentRow || !anchorColumn || !extentColumn)
        return std::nullopt;
    // A range dragged upwards has its extent above its anchor: anchor row 4 and extent row 1 give
    // rows 1 to 4.
    return Bounds{std::min(*anchorRow, *extentRow), std::max(*anchorRow, *extentRow),
                  std::min(*anchorColumn, *extentColumn), std::max(*anchorColumn, *extentColumn)};
}

QString TableRange::tabSeparatedText(const FloatingTable &table) const
{
    const std::optional<Bounds> bounds = cellBounds(table);
    return bounds ? TableExport::tabSeparatedText(table, *bounds) : QString();
}

std::optional<TableFocus> TableSelection::activeFocus() const
{
    if (const TableFocus *focus = focusedCell())
        return *focus;
    if (const TableRange *range = selectedRange())
        return range->extent;
    return std::nullopt;
}
