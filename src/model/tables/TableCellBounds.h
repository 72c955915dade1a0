#pragma once

#include <QtCore/QtGlobal>

// One body cell by position.
struct TableCellIndex
{
    qsizetype row = 0;
    qsizetype column = 0;

    bool operator==(const TableCellIndex &) const = default;
};

// A rectangle of body cells by position, both ends included, first never after last. The
// views resolve their id-named ranges into these against the current record.
struct TableCellBounds
{
    qsizetype firstRow = 0;
    qsizetype lastRow = 0;
    qsizetype firstColumn = 0;
    qsizetype lastColumn = 0;

    // The rectangle with these two cells at opposite corners, in either order.
    static TableCellBounds spanning(TableCellIndex a, TableCellIndex b)
    {
        return {qMin(a.row, b.row), qMax(a.row, b.row), qMin(a.column, b.column),
                qMax(a.column, b.column)};
    }

    qsizetype rowCount() const { return lastRow - firstRow + 1; }
    qsizetype columnCount() const { return lastColumn - firstColumn + 1; }
    TableCellIndex topLeft() const { return {firstRow, firstColumn}; }
    TableCellIndex bottomRight() const { return {lastRow, lastColumn}; }
    // Whether every cell lies inside a grid of this many rows and columns.
    bool liesWithin(qsizetype rows, qsizetype columns) const
    {
        return firstRow >= 0 && firstColumn >= 0 && firstRow <= lastRow &&
               firstColumn <= lastColumn && lastRow < rows && lastColumn < columns;
    }
    bool contains(TableCellIndex cell) const
    {
        return cell.row >= firstRow && cell.row <= lastRow && cell.column >= firstColumn &&
               cell.column <= lastColumn;
    }

    // Calls `visit(cell)` for every cell of the rectangle that `rows` (a table's rows) hold;
    // rows and cells they lack are skipped, never made.
    template<class Rows, class Visit> void forEachHeldCell(Rows &rows, Visit visit) const
    {
        for (qsizetype row = qMax(firstRow, qsizetype(0)); row <= lastRow && row < rows.size();
             ++row) {
            auto &cells = rows[row].cells;
            for (qsizetype column = qMax(firstColumn, qsizetype(0));
                 column <= lastColumn && column < cells.size(); ++column)
                visit(cells[column]);
        }
    }

    bool operator==(const TableCellBounds &) const = default;
};
