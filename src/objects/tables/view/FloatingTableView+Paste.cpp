/*
 * Writes clipboard content into the table, starting at the focused cell and running right and
 * down. Cells in the table's own clipboard format replace whole cells, while plain text is split
 * at tabs and line ends and replaces just the raw values. Both ways edit a copy of m_record and
 * hand it to commitRecord once, so a paste is one step and an early return leaves the table
 * untouched. Rows are added up to the limit; columns never are, and what reaches past the last one
 * is dropped.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/FloatingTableImporter.h"
#include "model/tables/formulas/FormulaText.h"
#include "model/values/text/TextCharacters.h"
#include "objects/tables/cells/Beeper.h"
#include "objects/tables/view/TableCellsClipboard.h"

#include <QtCore/QMimeData>

namespace {

// Counts graphemes rather than QChars, so the cut cannot fall inside a character built from
// several code units; an "e" with a combining accent counts as one.
QString fittedCellText(const QString &text)
{
    return TextCharacters::graphemeCount(text) > FloatingTableView::maximumTextCharacters
               ? TextCharacters::leadingGraphemes(text, FloatingTableView::maximumTextCharacters)
               : text;
}

} // namespace

bool FloatingTableView::pasteTableCells(const QMimeData &clipboard, const TableFocus &focus)
{
    // False means nothing was pasted here, so the caller can try another way. Headers are turned
    // down because the format holds body cells.
    if (focus.isHeader || !focus.rowID || !clipboard.hasFormat(TableCellsClipboard::format))
        return false;
    const std::optional<QList<QList<TableCell>>> pasted =
        TableCellsClipboard::decode(clipboard.data(TableCellsClipboard::format));
    if (!pasted)
        return false;
    const std::optional<qsizetype> startRow = m_record.indexOfRow(*focus.rowID);
    const std::optional<qsizetype> startColumn = m_record.indexOfColumn(focus.columnID);
    if (!startRow || !startColumn)
        return false;
    FloatingTable edited = m_record;
    for (qsizetype i = 0; i < pasted->size(); ++i) {
        const qsizetype row = *startRow + i;
        // The table never grows past its last row.
        if (row >= FloatingTable::maximumRows)
            break;
        // One new row is enough: the start row exists and i grows by one, so row is at most one
        // past the end.
        if (row >= edited.rows.size())
            edited.rows.append(FloatingTable::emptyRow(edited.columns.size()));
        QList<TableCell> &cells = edited.rows[row].cells;
        for (qsizetype k = 0; k < (*pasted)[i].size(); ++k) {
            const qsizetype column = *startColumn + k;
            if (column >= edited.columns.size() || column >= cells.size())
                break;
            TableCell cell = (*pasted)[i][k];
            // Links are kept just for plain text in a text column; a formula or a cell of another
            // column type drops them.
            if (edited.columns[column].type != ColumnType::text || isFormulaText(cell.rawValue))
                cell.hyperlinks.reset();
            cells[column] = cell;
        }
    }
    // Stored even when nothing changed: the paste is a step of its own.
    commitRecord(edited, QStringLiteral("Paste Table Cells"));
    return true;
}

void FloatingTableView::pasteText(const QString &text, const TableFocus &focus)
{
    // Measured in UTF-8 bytes, not characters, and before any parsing, so an oversized paste costs
    // little and is refused whole.
    if (text.toUtf8().size() > maximumPasteBytes) {
        m_beeper->beep();
        return;
    }
    QString lines = text;
    // Pairs go first: replacing a lone "\r" before them would turn "\r\n" into two line ends and
    // add an empty row.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    QList<QStringList> rows = FloatingTableImporter::parseDelimited(lines, u'\t').rows;
    if (rows.isEmpty())
        return;
    const std::optional<qsizetype> startColumn = m_record.indexOfColumn(focus.columnID);
    if (!startColumn)
        return;
    FloatingTable edited = m_record;
    qsizetype startRow = 0;
    // On a header the first line becomes titles, from this column on, and the remaining lines fill
    // the body from row 0. A single line therefore changes titles alone.
    if (focus.isHeader) {
        const QStringList titles = rows.takeFirst();
        for (qsizetype k = 0; k < titles.size() && *startColumn + k < edited.columns.size(); ++k)
            edited.columns[*startColumn + k].title = fittedCellText(titles[k]);
    } else {
        const std::optional<qsizetype> row =
            focus.rowID ? m_record.indexOfRow(*focus.rowID) : std::nullopt;
        if (!row)
            return;
        startRow = *row;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const qsizetype target = startRow + i;
        while (target >= edited.rows.size() && edited.rows.size() < FloatingTable::maximumRows)
            edited.rows.append(FloatingTable::emptyRow(edited.columns.size()));
        if (target >= edited.rows.size())
            break;
        QList<TableCell> &cells = edited.rows[target].cells;
        // Rows stored with fewer cells than columns are filled up first, since the loop below
        // indexes cells by column.
        while (cells.size() < edited.columns.size())
            cells.append(TableCell());
        for (qsizetype k = 0; k < rows[i].size(); ++k) {
            const qsizetype column = *startColumn + k;
            if (column >= edited.columns.size())
                break;
            const QString value = fittedCellText(rows[i][k]);
            // Links belong to the old text, so they go when the text changes; pasting the same
            // text over a cell keeps them.
            if (cells[column].rawValue != value) {
                cells[column].rawValue = value;
                cells[column].hyperlinks.reset();
            }
        }
    }
    commitRecord(edited, QStringLiteral("Paste Table Cells"));
}
