/*
 * Replaces the view's selection with a template's text, then puts the caret or a new selection
 * inside what was inserted. The range is checked and shouldChangeText asked before the document is
 * touched, so a refusal returns false with the text as it was. The undo name, the selection and
 * the typing state are set once the edit's scope has closed, and didChangeText comes last.
 */
#include "editor/textview/TextInsertions.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"

#include <QtGui/QTextCursor>

bool TextInsertions::insertTemplateText(const QString &text, qsizetype caretOffset,
                                        qsizetype selectionLength, const QString &actionName)
{
    const TextRange selection = m_view.selectedRange();
    if (selection.location < 0 || selection.end() > m_view.textLength())
        return false;
    // What is inserted is never part of a link it lands in.
    QTextCharFormat format = m_view.typingAttributes().format();
    TextFormats::remove(format, TextAttribute::Link);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    if (!m_view.shouldChangeText(selection, text.size()))
        return false;
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.setPosition(int(selection.location));
        cursor.setPosition(int(selection.end()), QTextCursor::KeepAnchor);
        cursor.insertText(text, format);
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(), actionName);
    // Both numbers count from the start of the replaced range: with the selection at 10, a
    // caretOffset of 3 and a selectionLength of 4 select 13 up to 17.
    const TextRange selected{selection.location + caretOffset, selectionLength};
    m_view.setSelectedRangeQuietly(selected);
    m_view.rememberedSelection().remember(selectionLength > 0 ? std::optional(selected)
                                                              : std::nullopt);
    m_view.typingAttributes().releaseKeywordException(selected);
    m_view.didChangeText();
    return true;
}
