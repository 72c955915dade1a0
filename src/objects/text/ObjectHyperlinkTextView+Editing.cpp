/*
 * Changes the text in three ways: a paste, a new link, and a new display text for an existing
 * link. Each takes the typing format with its link removed before the caret moves, and sets it
 * again afterwards so that later typing stays unlinked. The two link operations also check that
 * the view is editable, and call breakUndoCoalescing, where set, on both sides of the change to
 * keep it apart from typing.
 */
#include "objects/text/ObjectHyperlinkTextView.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/DocumentHyperlinks.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QMimeData>
#include <QtGui/QTextCursor>

namespace {

// Works on its own copy and clears only the anchor properties; font and colour stay.
QTextCharFormat withoutLink(QTextCharFormat format)
{
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
    return format;
}

QTextCharFormat linkedTo(QTextCharFormat format, const QString &target)
{
    format.setAnchor(true);
    format.setAnchorHref(target);
    return format;
}

bool lies(const TextRange &range, qsizetype length)
{
    return AttributedText::isValidRange(range.location, range.length, length);
}

} // namespace

void ObjectHyperlinkTextView::insertWithTypingFormat(const AttributedText &text)
{
    // The pasted characters take the typing format; of their own formatting only links stay.
    const QTextCharFormat typing = withoutLink(currentCharFormat());
    QTextCursor cursor = textCursor();
    // One edit block makes the removal and all the pieces a single change, so contentsChanged, and
    // with it the link overlay, runs once at the end.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // With runs at 0, length 4, and at 4, length 4, the second one linked, "see docs" goes in as a
    // plain "see " and a linked "docs".
    for (const AttributeRun &run : text.runs()) {
        const QString piece = text.text().mid(run.location, run.length);
        const std::optional<QString> link = run.attributes.get<QString>(TextAttribute::Link);
        cursor.insertText(piece, link ? linkedTo(typing, *link) : typing);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    setCurrentCharFormat(typing);
}

void ObjectHyperlinkTextView::insertFromMimeData(const QMimeData *source)
{
    const std::optional<AttributedText> read =
        source ? TextHyperlink::pasteboardAttributedString(*source) : std::nullopt;
    if (!read) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Rebuilding from the bare text and the collected links drops the other attributes. With link
    // editing off, the links go too.
    if (hyperlinkEditingAllowed)
        insertWithTypingFormat(TextHyperlink::attributedText(
            read->text(), TextHyperlink::collected(*read), {}, std::nullopt));
    else
        insertWithTypingFormat(AttributedText(read->text()));
}

// Replaces the range with linked text; an empty range inserts at its location. Every refusal comes
// before the first change, so false means the text is as it was.
bool ObjectHyperlinkTextView::insertLinkedText(const TextRange &range, const QUrl &url,
                                               const QString &displayText)
{
    const bool editable = !isReadOnly() && (textInteractionFlags() & Qt::TextEditable);
    if (!editable || !hyperlinkEditingAllowed)
        return false;
    const QString whole = plainText();
    if (!lies(range, whole.size()) || !url.isValid() || url.scheme().isEmpty())
        return false;
    const QString target = url.toString(QUrl::FullyEncoded);
    // An empty display text becomes the URL itself, while one of blanks only is refused below.
    const QString text = displayText.isEmpty() ? target : displayText;
    if (TextCharacters::isBlank(text))
        return false;
    // The limit applies to the text as it would become: 100 characters with 4 replaced by 10 make
    // 106. The counts are graphemes, whereas the range is in UTF-16 units.
    const qsizetype characters =
        TextCharacters::graphemeCount(whole) -
        TextCharacters::graphemeCount(QStringView(whole).mid(range.location, range.length)) +
        TextCharacters::graphemeCount(text);
    if (characters > maximumHyperlinkCharacters)
        return false;

    const QTextCharFormat typing = withoutLink(currentCharFormat());
    if (breakUndoCoalescing)
        breakUndoCoalescing();
    QTextCursor cursor(document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.insertText(text, linkedTo(typing, target));
    setTextCursor(cursor);
    if (breakUndoCoalescing)
        breakUndoCoalescing();
    // Typing right after the new link does not extend it.
    setCurrentCharFormat(typing);
    return true;
}

// The old text and URL go along to DocumentHyperlinks, which does the replacing and may refuse.
// The undo name is given only after it succeeds.
bool ObjectHyperlinkTextView::renameHyperlink(const TextRange &range, const QUrl &url,
                                              const QString &oldText, const QString &newText,
                                              qsizetype maximumCharacters)
{
    if (isReadOnly() || !(textInteractionFlags() & Qt::TextEditable))
        return false;
    const QTextCharFormat typing = withoutLink(currentCharFormat());
    if (breakUndoCoalescing)
        breakUndoCoalescing();
    if (!DocumentHyperlinks::renameHyperlink(*document(),
                                             {range, url, oldText, newText, maximumCharacters}))
        return false;
    if (nameUndoAction)
        nameUndoAction(tr("Rename Hyperlink"));
    QTextCursor caret(document());
    // The caret lands behind the new text: a link at 10 renamed to 5 units leaves it at 15.
    caret.setPosition(int(range.location + newText.size()));
    setTextCursor(caret);
    if (breakUndoCoalescing)
        breakUndoCoalescing();
    setCurrentCharFormat(typing);
    return true;
}
