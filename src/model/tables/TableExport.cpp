/*
 * Turns a table's displayed text into tab-separated, CSV or Markdown form. Whole-table exports
 * first gather titles, body and any totals into one list of rows, while the range export gathers
 * only its body cells. Each form then passes every cell through its own cell function before
 * joining, so separators inside a cell are dealt with before the real ones go in. Titles must stay
 * the first row, because the Markdown form puts its alignment markers after row 0.
 */
#include "model/tables/TableExport.h"

#include "model/richtext/MarkdownEscaping.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/TableCellBounds.h"
#include "model/tables/TableDisplayText.h"

#include <algorithm>
#include <QtCore/QStringList>

namespace {

using ExportRows = QList<QStringList>;

// Both column bounds are inclusive: columns 1 to 3 give 3 - 1 + 1 = 3 cells.
QStringList exportBodyRow(const FloatingTable &table, qsizetype row, qsizetype firstColumn,
                          qsizetype lastColumn)
{
    QStringList cells;
    cells.reserve(lastColumn - firstColumn + 1);
    for (qsizetype column = firstColumn; column <= lastColumn; ++column)
        cells.append(displayText(table, row, column));
    return cells;
}

ExportRows exportRows(const FloatingTable &table)
{
    ExportRows rows;
    rows.reserve(table.rows.size() + 2);
    QStringList titles;
    for (const TableColumn &column : table.columns)
        titles.append(column.title);
    rows.append(titles);
    // Appends the grid's rows one by one, not as a single nested item; the two extra reserved
    // places are for titles and totals.
    rows.append(displayTextGrid(table));
    if (QStringList totals = totalRowTexts(table); !totals.isEmpty())
        rows.append(totals);
    return rows;
}

bool isExportLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

QString tabSeparatedCell(const QString &text)
{
    QString cell;
    cell.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        // Skips the LF of a CR LF pair; c still holds the CR, so the pair gives one space.
        if (c == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
            ++index;
        cell.append(isExportLineBreak(c) || c == u'\t' ? QChar(u' ') : c);
    }
    return cell;
}

QString csvCell(const QString &text)
{
    const bool needsQuotes = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u',' || c == u'"' || isExportLineBreak(c);
    });
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Doubling comes before the outer quotes are added, or those would be doubled too: 5" pipe,
    // new becomes "5"" pipe, new".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString markdownCell(const QString &text, TableExport::MarkdownEscaping escaping)
{
    if (text.isEmpty())
        return QStringLiteral(" ");
    QString cell =
        escaping == TableExport::MarkdownEscaping::on ? escapeMarkdownCharacters(text) : text;
    // Comes after the optional escaping, so that step never sees this backslash. It applies in
    // both modes, since a bare pipe would end the cell.
    cell.replace(u'|', QStringLiteral("\\|"));
    QString broken;
    broken.reserve(cell.size());
    for (qsizetype index = 0; index < cell.size(); ++index) {
        const QChar c = cell[index];
        if (!isExportLineBreak(c)) {
            broken.append(c);
            continue;
        }
        if (c == u'\r' && index + 1 < cell.size() && cell[index + 1] == u'\n')
            ++index;
        broken.append(QStringLiteral("<br>"));
    }
    return broken;
}

QString markdownAlignment(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::center:
        return QStringLiteral(":---:");
    case ColumnAlignment::trailing:
        return QStringLiteral("---:");
    case ColumnAlignment::leading:
        break;
    }
    return QStringLiteral(":---");
}

QString markdownLine(const QStringList &cells)
{
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

// The cell function runs before the separator goes in, so it never sees separators added here. No
// rows give an empty string, and a single row has no line feed.
template<class Cell> QString joinedRows(const ExportRows &rows, QChar separator, Cell cell)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString &text : row)
            cells.append(cell(text));
        lines.append(cells.join(separator));
    }
    return lines.join(u'\n');
}

} // namespace

namespace TableExport {

QString tabSeparatedText(const FloatingTable &table)
{
    return joinedRows(exportRows(table), u'\t', tabSeparatedCell);
}

QString tabSeparatedText(const FloatingTable &table, const TableCellBounds &range)
{
    ExportRows rows;
    rows.reserve(range.rowCount());
    for (qsizetype row = range.firstRow; row <= range.lastRow; ++row)
        rows.append(exportBodyRow(table, row, range.firstColumn, range.lastColumn));
    return joinedRows(rows, u'\t', tabSeparatedCell);
}

QString csvText(const FloatingTable &table)
{
    return joinedRows(exportRows(table), u',', csvCell);
}

QString markdownText(const FloatingTable &table, MarkdownEscaping escaping)
{
    const ExportRows rows = exportRows(table);
    QStringList lines;
    lines.reserve(rows.size() + 1);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        QStringList cells;
        for (const QString &text : rows[index])
            cells.append(markdownCell(text, escaping));
        lines.append(markdownLine(cells));
        // The title row is there even when the table has no body rows, so the markers are too.
        if (index == 0) {
            QStringList markers;
            for (const TableColumn &column : table.columns)
                markers.append(markdownAlignment(column.alignment));
            lines.append(markdownLine(markers));
        }
    }
    return lines.join(u'\n');
}

} // namespace TableExport
