/*
 * Holds the text view laid over one table cell and hands its text to the host table. An edit ends
 * once, through end: commit stores the text and cancel drops it, while store hands it over and
 * leaves the editor open. Keys come in from the text view through handleKey and may move editing
 * to a neighbouring cell. Lost focus leads to a commit, but only after a later check that it has
 * not come back.
 */
#include "objects/tables/cells/FloatingTableCellEditor.h"

#include "editor/textview/reach/TextViewTiming.h"
#include "objects/tables/cells/Beeper.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/view/FloatingTableView.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QVBoxLayout>

FloatingTableCellEditor::FloatingTableCellEditor(FloatingTableView *host, const TableFocus &focus,
                                                 Beeper &beeper)
    : QWidget(host), m_host(host), m_focus(focus), m_beeper(beeper),
      m_textView(new CellEditorTextView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textView);
    m_textView->hyperlinkEditingAllowed = !focus.isHeader && host->cellAllowsHyperlinks(focus);
    m_textView->setAccessibleName(focus.isHeader ? tr("Table header cell") : tr("Table cell"));
    m_textView->setAccessibleDescription(
        tr("Edit the table cell. Press Tab or Return to move to the next cell."));
    setFocusProxy(m_textView);
}

FloatingTableCellEditor::~FloatingTableCellEditor() = default;

void FloatingTableCellEditor::commit()
{
    end(true);
}

void FloatingTableCellEditor::cancel()
{
    end(false);
}

void FloatingTableCellEditor::end(bool storing)
{
    // The flag is set before anything else, so hiding the editor, which takes its focus away,
    // cannot commit a second time.
    if (std::exchange(m_hasCommitted, true))
        return;
    const QPointer<FloatingTableView> host = m_host;
    // Read before hide, after which the answer would be lost.
    const bool hadKeyboard = m_textView->hasFocus();
    if (storing)
        handOver();
    hide();
    // Deletion is deferred because the call can come from a key handler of the child text view,
    // which must still return.
    deleteLater();
    if (!host)
        return;
    host->editorDidEnd(this);
    // The table keeps the keyboard.
    if (hadKeyboard && host->window())
        host->setFocus(Qt::OtherFocusReason);
}

void FloatingTableCellEditor::store()
{
    if (!m_hasCommitted)
        handOver();
}

void FloatingTableCellEditor::handOver()
{
    FloatingTableView *host = m_host;
    if (!host)
        return;
    const QString text = m_textView->plainText();
    if (m_focus.isHeader)
        host->commitHeaderEdit(m_focus.columnID, text);
    else if (m_focus.rowID)
        host->commitCellEdit(*m_focus.rowID, m_focus.columnID, text,
                             TextHyperlink::sanitized(m_textView->hyperlinks(), text));
}

void FloatingTableCellEditor::move(TableMoveDirection direction)
{
    FloatingTableView *host = m_host;
    if (!host) {
        commit();
        return;
    }
    const std::optional<TableFocus> neighbour = host->nextFocus(m_focus, direction);
    const std::optional<QRectF> rect = neighbour ? host->cellRect(*neighbour) : std::nullopt;
    // With no neighbour, or none that has a rectangle, the edit ends and this cell stays selected.
    if (!neighbour || !rect) {
        host->setSelectedFocus(m_focus);
        commit();
        return;
    }
    host->setSelectedFocus(*neighbour);
    // The host stores this editor first, as the active one.
    host->openCellEditor(*neighbour, neighbour->isHeader, nullptr, *rect);
}

bool FloatingTableCellEditor::handleKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Tab:
        move(modifiers & Qt::ShiftModifier ? TableMoveDirection::previous
                                           : TableMoveDirection::next);
        return true;
    case Qt::Key_Backtab:
        move(TableMoveDirection::previous);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt first: Alt-Shift-Return breaks the line too.
        if (modifiers & Qt::AltModifier) {
            if (m_textView->admitsReplacement(QStringLiteral("\n"))) {
                // textCursor returns a copy, so it is set back after the insertion, which also
                // replaces a selection. After "abc" and the break the cursor is at 4, so the word
                // to check for a link ends at 3.
                QTextCursor cursor = m_textView->textCursor();
                cursor.insertText(QStringLiteral("\n"));
                m_textView->setTextCursor(cursor);
                m_textView->linkTypedWebAddress(cursor.position() - 1);
            }
        } else {
            move(modifiers & Qt::ShiftModifier ? TableMoveDirection::up : TableMoveDirection::down);
        }
        return true;
    case Qt::Key_Escape:
        cancel();
        return true;
    default:
        return false;
    }
}

bool FloatingTableCellEditor::pasteMultiCellText(const QString &text)
{
    // One tab or line break is enough, even at the end, so "abc" with a trailing break goes to the
    // table. False lets the caller paste the text into the cell.
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r'))
        return false;
    FloatingTableView *host = m_host;
    if (!host)
        return false;
    // The limit is in UTF-8 bytes, where "é" counts as 2. A refused paste still gives true, so the
    // caller does not insert the text itself.
    if (text.toUtf8().size() > FloatingTableView::maximumPasteBytes) {
        m_beeper.beep();
        return true;
    }
    const TableFocus focus = m_focus;
    host->pasteText(text, focus);
    cancel();
    return true;
}

void FloatingTableCellEditor::textDidEndEditing()
{
    if (m_hasCommitted || m_textView->isPresentingHyperlinkPrompt())
        return;
    Scheduler &scheduler = textViewSchedulerOrMain(m_host ? m_host->ownerTextView() : nullptr);
    const QPointer<FloatingTableCellEditor> self(this);
    // By the time this runs the editor may be deleted, have the keyboard again or be showing its
    // link prompt; it commits only when none of these holds.
    scheduler.post(this, [self] {
        if (!self || self->m_textView->isPresentingHyperlinkPrompt() ||
            self->m_textView->hasFocus())
            return;
        self->commit();
    });
}
