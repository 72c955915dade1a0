#pragma once

#include "model/tables/FloatingTable.h"

#include <QtCore/QStringList>

// The raw texts of one column, top to bottom ("-" for a cell a short row lacks).
inline QStringList columnTexts(const FloatingTable &table, qsizetype column)
{
    QStringList texts;
    for (const TableRow &row : table.rows)
        texts.append(column < row.cells.size() ? row.cells[column].rawValue : QStringLiteral("-"));
    return texts;
}

// The raw texts of one row, left to right.
inline QStringList rowTexts(const FloatingTable &table, qsizetype row)
{
    QStringList texts;
    for (const TableCell &cell : table.rows[row].cells)
        texts.append(cell.rawValue);
    return texts;
}

// A cell carrying everything a copy must keep together.
inline TableCell richCell(const QString &rawValue)
{
    TableCell cell{rawValue};
    cell.format = TableCellFormat::percent(1);
    cell.hyperlinks = QList<TextHyperlink>{{0, 1, QStringLiteral("https://example.com")}};
    return cell;
}
