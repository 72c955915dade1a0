/*
 * Pastes note text copied in the program: the text is read, its footnotes are made anew through
 * the footnote controller, it is restyled to the caret unless the formatting is kept, and
 * insertPastedText puts it in.
 */
#include "editor/paste/PasteChain.h"

#include "editor/clipboard/PastedOwnRichText.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>

bool PasteChain::pasteOwnRichText(const QMimeData &source, bool keepFormatting)
{
    const std::optional<PastedOwnRichText::Pasted> pasted = PastedOwnRichText::read(source);
    if (!pasted)
        return false;
    // Refused before any footnote is made for it.
    if (!m_view.shouldChangeText(m_view.selectedRange(), pasted->text.length())) {
        QApplication::beep();
        // True although nothing was inserted: false would send the same clipboard on to the later
        // steps of the chain.
        return true;
    }
    AttributedText text = PastedOwnRichText::withNewFootnotes(
        pasted->text, pasted->footnotesByOldID, m_view.footnoteController());
    if (!keepFormatting) {
        // The caret's character and paragraph attributes are joined into one style before inStyle
        // applies it.
        TextAttributes style =
            TextFormatMapping::characterAttributes(m_view.typingAttributes().format());
        style.merge(TextFormatMapping::paragraphAttributes(m_view.textCursor().blockFormat()));
        text = PastedOwnRichText::inStyle(std::move(text), style);
    }
    insertPastedText(text, source);
    return true;
}
