/*
 * Turns the view's selection into the content of a new note and, in a separate step, asks for that
 * note through a signal of the view.
 */
#include "editor/textview/TextInsertions.h"

#include "editor/textview/MirvoTextView.h"
#include "model/note/SelectedTextNewNoteContent.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"

TextInsertions::TextInsertions(MirvoTextView &view) : m_view(view) {}

TextInsertions &TextInsertions::of(const MirvoTextView &view)
{
    return view.textInsertions();
}

std::optional<SelectedTextNewNoteContent> TextInsertions::selectedTextNewNoteContent() const
{
    const TextRange range = m_view.selectedRange();
    // An empty range, or one that does not fit the current text length, ends here, before the
    // bridge reads the document.
    if (range.length <= 0 ||
        !AttributedText::isValidRange(range.location, range.length, m_view.textLength()))
        return std::nullopt;
    return SelectedTextNewNoteContent::make(TextDocumentBridge::content(*m_view.document(), range));
}

void TextInsertions::openSelectionInNewNote()
{
    if (m_view.selectedRange().length > 0)
        Q_EMIT m_view.openSelectionInNewNoteRequested();
}
