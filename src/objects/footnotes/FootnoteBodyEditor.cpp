/*
 * Edits a footnote's plain text under a limit counted in graphemes. Typed and pasted input is
 * measured against the remaining room before it goes in, and a check after each change trims what
 * still exceeds the limit. Listeners then hear of the edit once, with the final text. A shared
 * flag silences that check while the code itself changes the document.
 */
#include "objects/footnotes/FootnoteBodyEditor.h"

#include "model/values/text/TextCharacters.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/KeepsOwnUndo.h"

#include <QtCore/QMimeData>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>

FootnotePlaceholderTextView::FootnotePlaceholderTextView(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(Fonts::system(16));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    setPlaceholderText(tr("Write a footnote…"));
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    document()->setDocumentMargin(4);
    KeepsOwnUndo::mark(*this);
    connect(this, &QPlainTextEdit::textChanged, this, &FootnotePlaceholderTextView::acceptEdit);
}

void FootnotePlaceholderTextView::setInitialText(const QString &text)
{
    // Replacing the text emits the change signal at once. The flag keeps that from cutting a long
    // stored footnote or reporting the load as a user's edit.
    m_loading = true;
    setPlainText(text);
    moveCursor(QTextCursor::End);
    m_loading = false;
}

void FootnotePlaceholderTextView::acceptEdit()
{
    if (m_loading)
        return;
    QString text = toPlainText();
    if (TextCharacters::graphemeCount(text) > maxCharacters) {
        text = TextCharacters::leadingGraphemes(text, maxCharacters);
        // Only input that bypassed the room check (an input method) gets here.
        QTextCursor excess(document());
        // The limit counts graphemes but cursor positions count UTF-16 units, so the cut starts at
        // the size of the shortened text and not at 1000.
        excess.setPosition(int(text.size()));
        excess.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        // The removal emits the change signal again; without the flag this method would run inside
        // itself and report the edit twice.
        m_loading = true;
        excess.removeSelectedText();
        m_loading = false;
        QTextCursor caret = textCursor();
        caret.setPosition(int(text.size()));
        setTextCursor(caret);
    }
    Q_EMIT textEdited(text);
}

qsizetype FootnotePlaceholderTextView::room() const
{
    const QTextCursor caret = textCursor();
    // With 998 characters of which 5 are selected, 1000 - 998 + 5 leaves room for 7. A loaded text
    // over the limit can make this negative, which is why pasting clamps it to zero.
    return maxCharacters - TextCharacters::graphemeCount(toPlainText()) +
           TextCharacters::graphemeCount(caret.selectedText());
}

void FootnotePlaceholderTextView::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // Pasted text is cut to the room left before it goes in, so one Undo takes it back.
    insertPlainText(
        TextCharacters::leadingGraphemes(source->text(), std::max<qsizetype>(0, room())));
}

void FootnotePlaceholderTextView::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT focusChanged(true);
}

void FootnotePlaceholderTextView::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    Q_EMIT focusChanged(false);
}

void FootnotePlaceholderTextView::keyPressEvent(QKeyEvent *event)
{
    // Escape belongs to the balloon, which closes on it.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // A footnote never holds a typed tab.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        focusNextPrevChild(event->key() == Qt::Key_Tab);
        return;
    }
    // Only printable input is measured, so Backspace still works in a full text. At 1000
    // characters with nothing selected, a typed letter needs 1 and has room for 0, so it is
    // dropped.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
        TextCharacters::graphemeCount(event->text()) > room())
        return;
    QPlainTextEdit::keyPressEvent(event);
}
