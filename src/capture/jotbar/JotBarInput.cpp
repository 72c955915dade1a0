/*
 * Sets up a frameless, transparent text field and answers the questions its owner needs for sizing
 * and for arrow keys: how many lines show, and where the caret stands. Both rest on the text
 * layout, so wrapped lines count as well as typed line breaks. Each text change is signalled first
 * as an edit, then as a line count.
 */
#include "capture/jotbar/JotBarInput.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtGui/QWindow>
#include <QtWidgets/QScrollBar>

JotBarInput::JotBarInput(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));
    QFont font = this->font();
    font.setPixelSize(18); // 17.85 rounded to a whole pixel
    setFont(font);
    document()->setDocumentMargin(0);
    const int inset = qRound(verticalInset);
    setViewportMargins(0, inset, 0, inset);
    setAccessibleName(tr("Jot text"));
    setAccessibleDescription(tr("Type a quick note. Return adds it, Shift-Return starts a new "
                                "line, Down chooses a note, Escape cancels."));
    // The caret is scrolled into view last, after listeners have had the chance to resize the
    // field for the new line count.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        Q_EMIT edited();
        Q_EMIT linesChanged(visualLineCount());
        ensureCursorVisible();
    });
}

void JotBarInput::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT focusEntered();
}

// Adds up the laid-out lines block by block and stops at three, so a long draft is not walked to
// its end.
int JotBarInput::visualLineCount() const
{
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && lines < 3;
         block = block.next()) {
        const QTextLayout *layout = block.layout();
        // A block not laid out yet reports 0 lines but counts as one. A paragraph wrapped onto two
        // lines plus an empty block gives 2 + 1 = 3.
        lines += std::max(1, layout ? layout->lineCount() : 1);
    }
    return std::clamp(lines, 1, 3);
}

bool JotBarInput::isCaretOnLastLine() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    // A later block means there are lines below, however this one wraps.
    if (block.next().isValid())
        return false;
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() <= 1)
        return true;
    // The layout counts positions from the start of its block, the cursor from the start of the
    // document.
    const int inBlock = cursor.position() - block.position();
    return layout->lineForTextPosition(inBlock).lineNumber() == layout->lineCount() - 1;
}

bool JotBarInput::isCaretAtEnd() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.hasSelection() && cursor.atEnd();
}

void JotBarInput::mousePressEvent(QMouseEvent *event)
{
    // Presses on the viewport and on the margins around it both arrive here.
    const double y = mapFromGlobal(event->globalPosition()).y();
    const bool inMargin = y < verticalInset || y > height() - verticalInset;
    // Without a native window there is nothing to move, and the press is handled as an ordinary
    // one.
    if (inMargin && event->button() == Qt::LeftButton && window()->windowHandle()) {
        window()->windowHandle()->startSystemMove();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void JotBarInput::inputMethodEvent(QInputMethodEvent *event)
{
    // Set before the base class changes the text, so listeners to that change see the current
    // state. A plain commit has no preedit text and ends the composition.
    m_composing = !event->preeditString().isEmpty();
    QPlainTextEdit::inputMethodEvent(event);
}
