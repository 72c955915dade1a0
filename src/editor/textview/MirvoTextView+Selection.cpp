/*
 * Takes a snapshot of the selection and its formatting without changing either. The font choice
 * comes from the insertion point, while the redaction state comes from every run in the selection.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "model/appearance/NoteFormattingState.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextDocument>

NoteFormattingState MirvoTextView::formattingState() const
{
    NoteFormattingState state;
    const TextRange selection = selectedRange();
    state.hasSelection = selection.length > 0;
    state.selectedText = string(selection);
    // Without a format at the insertion point the font choice keeps its default value.
    if (const auto format = typingAttributes().formatAtInsertionPoint()) {
        const TextAttributes attributes = TextFormatMapping::characterAttributes(*format);
        state.caretFontChoice =
            FontChoiceAttribute::choice(attributes.value(TextAttribute::FontChoice));
    }
    TextFormats::forEachRun(
        *document(), selection, [&state](const TextRange &, const QTextCharFormat &format) {
            // One redacted piece is enough, and later runs cannot turn the result back to false.
            state.selectionContainsBlackout = state.selectionContainsBlackout ||
                                              TextFormats::has(format, TextAttribute::Blackout);
        });
    return state;
}
