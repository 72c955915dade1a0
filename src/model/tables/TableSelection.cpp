#include "model/tables/TableSelection.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/TableDisplayText.h"

#include <QtCore/QStringList>

size_t qHash(const TableFocus &focus, size_t seed)
{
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
    return Bounds{std::min(*anchorRow, *extentRow), std::max(*anchorRow, *extentRow),
                  std::min(*anchorColumn, *extentColumn), std::max(*anchorColumn, *extentColumn)};
}

QString TableRange::tabSeparatedText(const FloatingTable &table) const
{
    const std::optional<Bounds> bounds = cellBounds(table);
    if (!bounds)
        return {};
    QStringList lines;
    for (qsizetype row = bounds->firstRow; row <= bounds->lastRow; ++row) {
        QStringList cells;
        for (qsizetype column = bounds->firstColumn; column <= bounds->lastColumn; ++column) {
            QString text = displayText(table, row, column);
            // A CR LF pair first, so it becomes one space.
            for (const QString &separator :
                 {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                  QStringLiteral("\t"), QStringLiteral("\u2028"), QStringLiteral("\u2029")})
                text.replace(separator, QStringLiteral(" "));
            cells.append(text);
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

std::optional<TableFocus> TableSelection::activeFocus() const
{
    if (const TableFocus *focus = focusedCell())
        return *focus;
    if (const TableRange *range = selectedRange())
        return range->extent;
    return std::nullopt;
}
