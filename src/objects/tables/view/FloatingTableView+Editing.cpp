/*
 * Opens an editor widget over a table cell, keeps it styled and placed, and writes edited text
 * back into the table record. openCellEditor commits the editor already open, then holds the new
 * one in m_activeEditor, which the styling, repositioning and ending steps read. Text is stored by
 * commitHeaderEdit and commitCellEdit, which find their target by id, change a copy of m_record
 * and hand it to commitIfChanged with an action name. nextFocus works out where a move from one
 * cell leads, counting the header as row -1.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/links/TextLinks.h"
#include "model/tables/CellParagraphStyle.h"
#include "model/tables/formulas/FormulaText.h"
#include "model/values/text/TextCharacters.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <cmath>

namespace {

// Counts graphemes rather than QChars, so the cut never splits a character built from several code
// points. Text exactly at the limit comes back unchanged.
QString cutToCellLimit(const QString &text)
{
    return TextCharacters::graphemeCount(text) > FloatingTableView::maximumTextCharacters
               ? TextCharacters::leadingGraphemes(text, FloatingTableView::maximumTextCharacters)
               : text;
}

// Position and size are rounded one by one to whole pixels. Opening and repositioning both go
// through here, so their results can be compared for equality.
QRect editorPixelRect(const QRectF &rect)
{
    return {int(std::lround(rect.x())), int(std::lround(rect.y())), int(std::lround(rect.width())),
            int(std::lround(rect.height()))};
}

} // namespace

// A column id that the record no longer holds makes this a no-op. The text is cut before it is
// compared, so an overlong title whose cut form equals the stored one makes no commit.
void FloatingTableView::commitHeaderEdit(const QUuid &columnID, const QString &text)
{
    const std::optional<qsizetype> column = m_record.indexOfColumn(columnID);
    if (!column)
        return;
    const QString title = cutToCellLimit(text);
    if (title == m_record.columns[*column].title)
        return;
    FloatingTable edited = m_record;
    edited.columns[*column].title = title;
    commitIfChanged(edited, QStringLiteral("Edit Table Header"));
}

void FloatingTableView::commitCellEdit(const QUuid &rowID, const QUuid &columnID,
                                       const QString &text,
                                       const std::optional<QList<TextHyperlink>> &hyperlinks)
{
    const std::optional<qsizetype> row = m_record.indexOfRow(rowID);
    const std::optional<qsizetype> column = m_record.indexOfColumn(columnID);
    // The row's own cell count is checked too: a row may hold fewer cells than the table has
    // columns, and indexing past them would be out of bounds.
    if (!row || !column || *column >= m_record.rows[*row].cells.size())
        return;
    const QString value = cutToCellLimit(text);
    // Only the text of a text column carries links, and a formula none.
    const bool keepsLinks =
        m_record.columns[*column].type == ColumnType::text && !isFormulaText(value);
    // Links are sanitized against the cut value, not the text passed in, since it is the cut value
    // they are stored with. Typing a formula over linked text drops its links.
    const std::optional<QList<TextHyperlink>> links =
        keepsLinks ? TextHyperlink::sanitized(hyperlinks, value) : std::nullopt;
    const TableCell &cell = m_record.rows[*row].cells[*column];
    // Links count as content: the same text with changed links is still committed.
    if (cell.rawValue == value && cell.hyperlinks == links)
        return;
    FloatingTable edited = m_record;
    TableCell &target = edited.rows[*row].cells[*column];
    target.rawValue = value;
    target.hyperlinks = links;
    commitIfChanged(edited, QStringLiteral("Edit Table Cell"));
}

// Mirrors the rule commitCellEdit applies when storing, but tests the text already in the record.
// A header focus has no stored cell and so gives false.
bool FloatingTableView::cellAllowsHyperlinks(const TableFocus &focus) const
{
    const std::optional<qsizetype> column = m_record.indexOfColumn(focus.columnID);
    if (!column || m_record.columns[*column].type != ColumnType::text)
        return false;
    const TableCell *cell = storedCell(focus);
    return cell && !isFormulaText(cell->rawValue);
}

// Returns the focus one step away, or nothing when the step would leave the table or the starting
// cell is no longer in the record. Positions are (row, column) pairs, turned back into ids by
// makeFocus at the end.
std::optional<TableFocus> FloatingTableView::nextFocus(const TableFocus &focus,
                                                       TableMoveDirection direction) const
{
    const std::optional<qsizetype> found = m_record.indexOfColumn(focus.columnID);
    if (!found)
        return std::nullopt;
    qsizetype r = -1;
    if (!focus.isHeader) {
        const std::optional<qsizetype> row =
            focus.rowID ? m_record.indexOfRow(*focus.rowID) : std::nullopt;
        if (!row)
            return std::nullopt;
        r = *row;
    }
    const qsizetype n = *found;
    const qsizetype columns = m_record.columns.size();
    const qsizetype rows = m_record.rows.size();
    // The header row lies above the first body row only while it shows.
    const qsizetype topmost = m_record.style.showsHeader ? -1 : 0;
    std::optional<std::pair<qsizetype, qsizetype>> target;
    switch (direction) {
    case TableMoveDirection::next:
        // Runs along the row, then on to the first column of the row below. With three columns,
        // (0, 2) leads to (1, 0), and the last header cell (-1, 2) to (0, 0).
        if (n + 1 < columns)
            target = std::pair(r, n + 1);
        else if (r + 1 < rows)
            target = std::pair(r + 1, qsizetype(0));
        break;
    case TableMoveDirection::previous:
        if (n > 0) {
            // A header focus has r = -1, which is below topmost 0 while the header is hidden, so
            // it leads nowhere.
            if (r >= topmost)
                target = std::pair(r, n - 1);
        } else if (r - 1 >= topmost) {
            // Wraps to the last column of the row above. With three columns, (1, 0) leads to (0,
            // 2); (0, 0) leads to the header cell (-1, 2) if the header shows, else nowhere.
            target = std::pair(r - 1, columns - 1);
        }
        break;
    case TableMoveDirection::down:
        // From the header r + 1 is 0, so the move lands in the first body row, or nowhere if the
        // table has no rows.
        if (r + 1 < rows)
            target = std::pair(r + 1, n);
        break;
    case TableMoveDirection::up:
        if (r > topmost)
            target = std::pair(r - 1, n);
        break;
    }
    if (!target)
        return std::nullopt;
    return makeFocus(target->first, target->second);
}

// Insets the cell by its text padding; a header keeps the wide padding even in a compact table. A
// 100 by 30 body cell gives 78 by 16, or 84 by 22 when compact. A cell smaller than its padding
// gives size 0, not a negative one.
QRectF FloatingTableView::editorFrame(const QRectF &cell, bool isHeader) const
{
    const bool compact = !isHeader && m_record.style.compact;
    const double horizontal = compact ? 8 : 11;
    const double vertical = compact ? 4 : 7;
    return {cell.left() + horizontal, cell.top() + vertical,
            std::max(cell.width() - 2 * horizontal, 0.0),
            std::max(cell.height() - 2 * vertical, 0.0)};
}

// Shifts view coordinates by the view's origin in the widget; the size stays as it is.
QRectF FloatingTableView::toWidget(const QRectF &viewRect) const
{
    return viewRect.translated(frameInWidget().topLeft());
}

void FloatingTableView::openCellEditor(const TableFocus &focus, bool isHeader,
                                       const QKeyEvent *keyEvent, const QRectF &rect)
{
    // Must come before the rectangle and text are read, because storing the previous edit can
    // change the record. The rect passed in serves only when the layout has no such cell.
    commitActiveEditor();
    const QRectF cell = cellRect(focus).value_or(rect);
    auto *editor = new FloatingTableCellEditor(this, focus, *m_beeper);
    editor->setGeometry(editorPixelRect(toWidget(editorFrame(cell, isHeader))));
    // Set before styling, since styleActiveEditor works on m_activeEditor and does nothing while
    // it is null.
    m_activeEditor = editor;
    styleActiveEditor();
    CellEditorTextView *text = editor->textView();
    // A link clicked in the editor opens the note's one way.
    text->openLink = [self = QPointer(this)](const QString &link) {
        if (MirvoTextView *owner = self ? self->ownerTextView() : nullptr)
            TextLinks::of(*owner).activateLink(link);
    };
    const QString initial = editableText(isHeader, focus);
    const TableCell *stored = storedCell(focus);
    text->setTextWithLinks(initial, !isHeader && cellAllowsHyperlinks(focus) && stored
                                        ? stored->hyperlinks
                                        : std::nullopt);
    styleActiveEditor();
    editor->show();
    text->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = text->textCursor();
    cursor.movePosition(QTextCursor::End);
    // Opened without a key, the whole text is selected, so typing replaces it. Opened by a key,
    // the cursor stays at the end and the character is added to the existing text.
    if (!keyEvent)
        cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    update();
    updateToolbarVisibility();
    if (keyEvent) {
        // The received event is const, while sendEvent needs a modifiable one, so a copy goes to
        // the text view. It is sent last, once text, focus and cursor are in place.
        QKeyEvent typed(keyEvent->type(), keyEvent->key(), keyEvent->modifiers(), keyEvent->text(),
                        keyEvent->isAutoRepeat(), ushort(keyEvent->count()));
        QCoreApplication::sendEvent(text, &typed);
    }
}

void FloatingTableView::styleActiveEditor()
{
    FloatingTableCellEditor *editor = m_activeEditor;
    if (!editor)
        return;
    const TablePalette palette = tablePalette();
    const QFont regular = objectFont(Layout::textPoints, QFont::Normal);
    const QFont font =
        editor->focus().isHeader ? objectFont(Layout::textPoints, QFont::DemiBold) : regular;
    CellEditorTextView *text = editor->textView();
    text->setHyperlinkPaperColor(palette.surfaceFill.toQColor());
    text->applyStyle(font, palette.bodyText.toQColor());
    // Starts from the document's current option so that its other settings survive the change of
    // alignment.
    QTextOption option = text->document()->defaultTextOption();
    // The column's alignment, as its cells are drawn.
    option.setAlignment(
        cellParagraphStyle(columnAlignment(editor->focus()), false).option.alignment());
    text->document()->setDefaultTextOption(option);
}

void FloatingTableView::repositionActiveEditor()
{
    FloatingTableCellEditor *editor = m_activeEditor;
    if (!editor || editor->hasEnded())
        return;
    const std::optional<QRectF> cell = cellRect(editor->focus());
    if (!cell) {
        // Its cell is gone: storing finds nothing to update.
        editor->commit();
        return;
    }
    const QRect placed = editorPixelRect(toWidget(editorFrame(*cell, editor->focus().isHeader)));
    // Skips the call when the rounded rectangle is unchanged.
    if (editor->geometry() != placed)
        editor->setGeometry(placed);
}

void FloatingTableView::commitActiveEditor()
{
    if (FloatingTableCellEditor *editor = m_activeEditor)
        editor->commit();
}

// An editor that is no longer the active one is ignored, so its late end cannot clear its
// successor. The pointer is cleared before the repaint and toolbar update, so both see the view
// without an editor.
void FloatingTableView::editorDidEnd(FloatingTableCellEditor *editor)
{
    if (m_activeEditor != editor)
        return;
    m_activeEditor = nullptr;
    update();
    updateToolbarVisibility();
}
