/*
 * Stores the explicit typing format, an empty one included, and gives it to the caret when nothing
 * is selected.
 */
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QTextCursor>

void MirvoTextView::setExplicitTypingAttributes(const std::optional<QTextCharFormat> &format)
{
    m_typingAttributes = format;
    QTextCursor cursor = textCursor();
    // With a selection, setCharFormat would reformat the selected text.
    if (!format || cursor.hasSelection())
        return;
    cursor.setCharFormat(*format);
    const QSignalBlocker blocker(this);
    setTextCursor(cursor);
}
