/*
 * Replaces the selection with template text as one named change, then places the caret or
 * selection inside what was inserted.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextViewScopes.h"

#include <QtGui/QTextCursor>

bool MirvoTextView::insertTemplateText(const QString &text, qsizetype caretOffset,
                                       qsizetype selectionLength, const QString &actionName)
{
    const TextRange selection = selectedRange();
    if (selection.location < 0 || selection.end() > textLength())
        return false;
    // What is inserted is never part of a link it lands in.
    QTextCharFormat format = typingAttributes();
    TextFormats::remove(format, TextAttribute::Link);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    // Asked before anything is touched, so a refusal leaves text, selection and undo name as they
    // were.
    if (!shouldChangeText(selection, text.size()))
        return false;
    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.setPosition(int(selection.location));
        // Keeping the anchor selects the old range, and insertText replaces it.
        cursor.setPosition(int(selection.end()), QTextCursor::KeepAnchor);
        cursor.insertText(text, format);
    }
    mirvoUndoManager()->setActionName(actionName);
    // The offset counts from the start of the inserted text: at location 40, an offset of 5 and a
    // length of 3 select 45 to 48.
    const TextRange selected{selection.location + caretOffset, selectionLength};
    setSelectedRangeQuietly(selected);
    setRememberedRanges(selectionLength > 0 ? std::optional(selected) : std::nullopt);
    releaseKeywordTypingException(selected);
    // Announced last, when the new selection is already in place.
    didChangeText();
    return true;
}
