/*
 * Copies a source block over a larger range by repeating it as a tile, and works out how far a
 * drag of the fill handle reaches. All three fills end in tiledCopy: fromBlock passes the dragged
 * block, while down and right pass the first row or column of their range as the source. Reads
 * come from the untouched table and writes go to a copy, so filled cells never feed later ones.
 */
#include "model/tables/TableFill.h"

#include "model/tables/TableEdit.h"

namespace {

// The offset's place in a pattern of `period`, counted backwards for negative offsets.
qsizetype patternPlace(qsizetype offset, qsizetype period)
{
    // C++ remainders keep the sign of the offset, so the period is added and a second remainder
    // taken: for offset -1 and period 3, -1 + 3 = 2, the last place. The period must not be zero.
    return ((offset % period) + period) % period;
}

FloatingTable tiledCopy(const FloatingTable &table, const TableCellBounds &source,
                        const TableCellBounds &target)
{
    FloatingTable filled = table;
    const qsizetype rowCount = filled.rows.size();
    for (qsizetype row = target.firstRow; row <= target.lastRow; ++row) {
        for (qsizetype column = target.firstColumn; column <= target.lastColumn; ++column) {
            if (source.contains({row, column}))
                continue;
            // With source rows 2 to 3, target row 6 is offset 4, place 0, and reads row 2; row 1
            // is offset -1, place 1, and reads row 3.
            const qsizetype sourceRow =
                source.firstRow + patternPlace(row - source.firstRow, source.rowCount());
            const qsizetype sourceColumn = source.firstColumn +
                                           patternPlace(column - source.firstColumn,
                                                        source.columnCount());
            if (row < 0 || row >= rowCount || sourceRow < 0 || sourceRow >= rowCount)
                continue;
            const QList<TableCell> &sourceCells = table.rows[sourceRow].cells;
            QList<TableCell> &cells = filled.rows[row].cells;
            // Source and target rows may differ in length, so each column is checked against its
            // own row.
            if (sourceColumn < 0 || sourceColumn >= sourceCells.size() || column < 0 ||
                column >= cells.size())
                continue;
            cells[column] = sourceCells[sourceColumn];
        }
    }
    return filled;
}

// The range's first row (filling downwards) or first column (rightwards) over the rest of it;
// none for a range that has no rest.
std::optional<TableEdit> firstLineRepeated(const FloatingTable &table,
                                           const TableCellBounds &range, Qt::Orientation along,
                                           const char *actionName)
{
    TableCellBounds firstLine = range;
    if (along == Qt::Vertical)
        firstLine.lastRow = range.firstRow;
    else
        firstLine.lastColumn = range.firstColumn;
    // The range is one line thick along the fill, so nothing is left to fill.
    if (firstLine == range)
        return std::nullopt;
    return TableEdit::named(tiledCopy(table, firstLine, range), actionName);
}

} // namespace

namespace TableFill {

TableCellIndex dragExtent(const TableCellBounds &source, TableCellIndex pointer)
{
    const auto outside = [](qsizetype index, qsizetype first, qsizetype last) -> qsizetype {
        if (index > last)
            return index - last;
        if (index < first)
            return first - index;
        return 0;
    };
    // With source rows 2 to 3 and columns 0 to 1, a pointer at row 6, column 2 is 3 out vertically
    // and 1 horizontally, so the result is {6, 2}; at column 0 it is {6, 1}.
    const qsizetype vertical = outside(pointer.row, source.firstRow, source.lastRow);
    const qsizetype horizontal = outside(pointer.column, source.firstColumn, source.lastColumn);
    if (vertical >= horizontal)
        return {pointer.row, qMax(pointer.column, source.lastColumn)};
    return {qMax(pointer.row, source.lastRow), pointer.column};
}

TableEdit fromBlock(const FloatingTable &table, const TableCellBounds &source,
                    const TableCellBounds &target)
{
    return TableEdit::named(tiledCopy(table, source, target),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Fill Table Cells"));
}

std::optional<TableEdit> down(const FloatingTable &table, const TableCellBounds &range)
{
    return firstLineRepeated(table, range, Qt::Vertical,
                             QT_TRANSLATE_NOOP("FloatingTableView", "Fill Table Down"));
}

std::optional<TableEdit> right(const FloatingTable &table, const TableCellBounds &range)
{
    return firstLineRepeated(table, range, Qt::Horizontal,
                             QT_TRANSLATE_NOOP("FloatingTableView", "Fill Table Right"));
}

} // namespace TableFill
