/*
 * Hands the selected text over for a new note: one method builds the content, the other only emits
 * the request, and only for a selection that is not empty.
 */
#include "editor/textview/MirvoTextView.h"

#include "model/note/SelectedTextNewNoteContent.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"

std::optional<SelectedTextNewNoteContent> MirvoTextView::selectedTextNewNoteContent() const
{
    const TextRange range = selectedRange();
    // The range is checked against the current text length before the document is read.
    if (range.length <= 0 || !AttributedText::isValidRange(range.location, range.length, textLength()))
        return std::nullopt;
    return SelectedTextNewNoteContent::make(
        TextDocumentBridge::content(*document(), range));
}

void MirvoTextView::openSelectionInNewNote()
{
    if (selectedRange().length > 0)
        Q_EMIT openSelectionInNewNoteRequested();
}
