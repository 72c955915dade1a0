/*
 * Writes a table as Markdown text: a title line, an alignment line, then one line for each row.
 * Cell text is escaped first so that its own characters cannot break the line and column
 * structure.
 */
#include "model/objects/TableMarkdown.h"

#include "model/tables/FloatingTable.h"

#include <QtCore/QStringList>

namespace {

QString tableMarkdownCell(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral(" ");
    QString cell = text;
    // A bare pipe would end the cell early.
    cell.replace(u'|', QStringLiteral("\\|"));
    const QString lineBreak = QStringLiteral("<br>");
    // The pair is replaced before its single characters, or one Windows line ending would give two
    // breaks.
    cell.replace(QStringLiteral("\r\n"), lineBreak);
    for (const char16_t separator : {u'\n', u'\r', u'\u2028', u'\u2029'})
        cell.replace(QChar(separator), lineBreak);
    return cell;
}

QString tableMarkdownAlignment(const TableColumn &column)
{
    switch (column.alignment) {
    case ColumnAlignment::center:
        return QStringLiteral(":---:");
    case ColumnAlignment::trailing:
        return QStringLiteral("---:");
    case ColumnAlignment::leading:
        break;
    }
    return QStringLiteral(":---");
}

QString tableMarkdownLine(const QStringList &cells)
{
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

} // namespace

namespace TableMarkdown {

QString text(const FloatingTable &table)
{
    QStringList titles;
    QStringList markers;
    for (const TableColumn &column : table.columns) {
        titles.append(tableMarkdownCell(column.title));
        markers.append(tableMarkdownAlignment(column));
    }
    // These two lines are present even when the table has no rows.
    QStringList lines{tableMarkdownLine(titles), tableMarkdownLine(markers)};
    for (const TableRow &row : table.rows) {
        QStringList cells;
        // The columns set the count, not the row. With three columns, a row of one cell gets two
        // blank ones, and cells beyond the third are left out.
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            cells.append(tableMarkdownCell(column < row.cells.size() ? row.cells.at(column).rawValue
                                                                     : QString()));
        lines.append(tableMarkdownLine(cells));
    }
    return lines.join(u'\n');
}

} // namespace TableMarkdown
