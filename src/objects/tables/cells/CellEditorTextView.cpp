/*
 * Takes the input of one cell's editor and decides where it goes. A key is offered first to the
 * editor's handleKey, which may move or end the edit. Typed, composed, pasted or dropped text that
 * stays in the cell must pass admitsReplacement before the base class inserts it. Whitespace that
 * was really typed makes a web address before it a link. Undo and redo are left to the note, and
 * lost focus is reported to the editor.
 */
#include "objects/tables/cells/CellEditorTextView.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/WebLinkDetector.h"
#include "model/values/text/TextCharacters.h"
#include "objects/tables/cells/Beeper.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

bool isUndoOrRedo(const QKeyEvent &key)
{
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
}

// What a key types, if anything: printable text, not the control characters of editing keys.
bool typesText(const QKeyEvent &key)
{
    // Editing keys such as Backspace and Return carry a control character as their text, and dead
    // keys may carry none, so they skip the length check.
    const QString text = key.text();
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

} // namespace

CellEditorTextView::CellEditorTextView(FloatingTableCellEditor *editor)
    : ObjectHyperlinkTextView(editor), m_editor(editor)
{
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(false);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    maximumHyperlinkCharacters = FloatingTableCellEditor::maximumCharacters;
}

// Counts the whole resulting text in graphemes, not the sum of its parts, as a combining mark may
// join the character before it. With 1,000 as the limit, a text of 998 characters with 3 selected
// admits 5 new ones (998 - 3 + 5 = 1,000) but not 6.
bool CellEditorTextView::admitsReplacement(const QString &replacement)
{
    const QTextCursor cursor = textCursor();
    const QString text = plainText();
    const qsizetype start = std::clamp<qsizetype>(cursor.selectionStart(), 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(cursor.selectionEnd(), start, text.size());
    const QString result = text.left(start) + replacement + text.mid(end);
    if (TextCharacters::graphemeCount(result) <= FloatingTableCellEditor::maximumCharacters)
        return true;
    m_editor->beeper().beep();
    return false;
}

bool CellEditorTextView::event(QEvent *event)
{
    // The note undoes the table's edits: its window takes Ctrl+Z, storing this one first.
    if (event->type() == QEvent::ShortcutOverride &&
        isUndoOrRedo(static_cast<const QKeyEvent &>(*event))) {
        event->ignore();
        return false;
    }
    // Tab and Backtab are editing keys here, never a focus move.
    if (event->type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return ObjectHyperlinkTextView::event(event);
}

void CellEditorTextView::keyPressEvent(QKeyEvent *event)
{
    // An undo or redo key that still arrives as a key press is ignored too, so it can travel on to
    // the parent.
    if (isUndoOrRedo(*event)) {
        event->ignore();
        return;
    }
    if (m_editor->handleKey(*event)) {
        event->accept();
        return;
    }
    if (typesText(*event) && !admitsReplacement(event->text())) {
        event->accept();
        return;
    }
    // The revision rises when the document changes, so merely moving the cursor past a space
    // creates no link.
    const int revision = document()->revision();
    ObjectHyperlinkTextView::keyPressEvent(event);
    const int position = textCursor().position();
    if (document()->revision() != revision && position > 0 &&
        TextCharacters::isWhitespaceOrNewline(plainText().at(position - 1).unicode()))
        linkTypedWebAddress(position - 1);
}

void CellEditorTextView::linkTypedWebAddress(qsizetype end)
{
    const QString text = plainText();
    if (!hyperlinkEditingAllowed || end <= 0 || end > text.size())
        return;
    // Walks back to the whitespace before the word. In "go abc " with the cursor at 7, end is 6
    // and start stops at 3, so the word is the three characters at 3 to 5.
    qsizetype start = end;
    while (start > 0 && !TextCharacters::isWhitespaceOrNewline(text.at(start - 1).unicode()))
        --start;
    const QStringView word = QStringView(text).sliced(start, end - start);
    for (const WebLinkDetector::Match &match : WebLinkDetector::matches(word)) {
        QTextCursor cursor(document());
        cursor.setPosition(int(start + match.range.location));
        cursor.setPosition(int(start + match.range.end()), QTextCursor::KeepAnchor);
        bool linked = false;
        for (int at = cursor.selectionStart(); at < cursor.selectionEnd() && !linked; ++at) {
            QTextCursor probe(document());
            // charFormat describes the character before the cursor, so the probe stands one
            // position past the character it tests.
            probe.setPosition(at + 1);
            linked = probe.charFormat().isAnchor();
        }
        if (linked)
            continue;
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(match.url.toString(QUrl::FullyEncoded));
        // Merging adds the link and keeps the other formatting of the characters.
        cursor.mergeCharFormat(link);
    }
}

void CellEditorTextView::inputMethodEvent(QInputMethodEvent *event)
{
    // Text still being composed is not counted; the limit applies once it is committed.
    if (event->commitString().isEmpty() || admitsReplacement(event->commitString())) {
        ObjectHyperlinkTextView::inputMethodEvent(event);
        return;
    }
    // The composition goes on; only the refused commit is dropped.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    ObjectHyperlinkTextView::inputMethodEvent(&kept);
}

void CellEditorTextView::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Pastes and drops both arrive here. Only a paste hands over the clipboard's own object, so
    // comparing the pointers keeps drops in the cell.
    const bool pasted = clipboard && source == clipboard->mimeData();
    if (pasted) {
        // The table's own cells, then a block of text, go to the table.
        FloatingTableView *host = m_editor->host();
        if (host && host->pasteTableCells(*source, m_editor->focus())) {
            // Cancelled rather than committed, since storing the editor's older text could
            // overwrite a cell just pasted.
            m_editor->cancel();
            return;
        }
        if (m_editor->pasteMultiCellText(source->text()))
            return;
    }
    const std::optional<AttributedText> read = TextHyperlink::pasteboardAttributedString(*source);
    if (!admitsReplacement(read ? read->text() : source->text()))
        return;
    ObjectHyperlinkTextView::insertFromMimeData(source);
}

void CellEditorTextView::focusOutEvent(QFocusEvent *event)
{
    ObjectHyperlinkTextView::focusOutEvent(event);
    // Another window coming forward, or a menu of the editor's own, leaves the keyboard with
    // the editor: it gets it back afterwards.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    m_editor->textDidEndEditing();
}
