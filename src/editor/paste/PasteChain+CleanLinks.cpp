/*
 * Pastes text holding web links after CleanLinks has rewritten it. The source is read as rich text
 * when formatting is kept, and otherwise, or when that fails, as plain text in the typing format.
 * Each false before the insertion leaves the note untouched.
 */
#include "editor/paste/PasteChain.h"

#include "editor/clipboard/PastedRichText.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/CleanLinks.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QMimeData>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// The pasted string in the caret's format, as a plain paste would give it, but never as part
// of a link the caret happens to stand in.
AttributedText cleanLinksPlainPaste(QString plain, QTextCharFormat format)
{
    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing lone returns first would give two
    // line breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    TextFormats::remove(format, TextAttribute::Link);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    // A scratch document turns the formatted string into attributed text without touching the
    // note.
    QTextDocument document;
    QTextCursor(&document).insertText(plain, format);
    return TextDocumentBridge::content(document);
}

} // namespace

bool PasteChain::pasteWithCleanLinks(const QMimeData &source, bool keepFormatting)
{
    if (!m_view.cleanLinksEnabled || !source.hasText())
        return false;
    const QString plain = source.text();
    if (!CleanLinks::containsWebLink(plain))
        return false;
    std::optional<AttributedText> pasted;
    if (keepFormatting)
        pasted = PastedRichText::read(source);
    if (!pasted)
        pasted = cleanLinksPlainPaste(plain, m_view.typingAttributes().format());
    const AttributedText cleaned = CleanLinks::applyCleanLinks(*pasted);
    // If cleaning changes no text, this way of pasting has nothing to add and steps aside.
    if (cleaned.text() == pasted->text())
        return false;
    if (!m_view.shouldChangeText(m_view.selectedRange(), cleaned.length()))
        return false;
    return insertPastedText(cleaned, source);
}
