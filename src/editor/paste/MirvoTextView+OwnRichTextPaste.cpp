/*
 * Pastes rich text that PastedOwnRichText can read, giving its footnotes new counterparts through
 * this view's footnote controller. False means that nothing was read and the caller may try
 * another way; a refused change beeps and still returns true, so the paste ends there.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/clipboard/PastedOwnRichText.h"
#include "editor/footnotes/FootnoteController.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>

bool MirvoTextView::pasteOwnRichText(const QMimeData &source, bool keepFormatting)
{
    const std::optional<PastedOwnRichText::Pasted> pasted = PastedOwnRichText::read(source);
    if (!pasted)
        return false;
    // Refused before any footnote is made for it.
    if (!shouldChangeText(selectedRange(), pasted->text.length())) {
        QApplication::beep();
        return true;
    }
    AttributedText text = PastedOwnRichText::withNewFootnotes(
        pasted->text, pasted->footnotesByOldID, footnoteController());
    if (!keepFormatting) {
        // Without kept formatting, the text takes the typing format and the caret's paragraph
        // format.
        TextAttributes style = TextFormatMapping::characterAttributes(typingAttributes());
        style.merge(TextFormatMapping::paragraphAttributes(textCursor().blockFormat()));
        text = PastedOwnRichText::inStyle(std::move(text), style);
    }
    insertPastedText(text, source);
    return true;
}
