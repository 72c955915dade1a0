/*
 * Reads and writes the identity that ties a U+FFFC character to a record kept elsewhere. Object
 * type and id text belong together: itemFormat writes both, itemID demands both, and the item
 * searches go through itemID. Nothing is remembered between calls, so a returned position holds
 * only until the next edit of the document.
 */
#include "editor/inline/InlineItemText.h"

#include "editor/formatting/TextFormats.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextRange.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace InlineItemText {

// Kinds without a case of their own share the rating attribute, so a new kind of item needs a case
// here to keep its ids apart.
TextAttribute identityAttribute(AttachmentKind kind)
{
    switch (kind) {
    case AttachmentKind::Tally:
        return TextAttribute::TallyId;
    case AttachmentKind::Footnote:
        return TextAttribute::FootnoteId;
    case AttachmentKind::CodeBlock:
        return TextAttribute::CodeBlockId;
    default:
        return TextAttribute::RatingId;
    }
}

std::optional<QUuid> itemID(const QTextFormat &format, AttachmentKind kind)
{
    // The object type is tested first because the default attribute is shared between kinds.
    // Missing id text, or text that does not parse, also gives none.
    if (format.objectType() != AttachmentKinds::objectType(kind))
        return std::nullopt;
    const std::optional<QString> text = TextFormats::text(format, identityAttribute(kind));
    return text ? Identifier::parse(*text) : std::nullopt;
}

QTextCharFormat itemFormat(QTextCharFormat base, AttachmentKind kind, const QUuid &id)
{
    base.setObjectType(AttachmentKinds::objectType(kind));
    TextFormats::set(base, identityAttribute(kind), Identifier::text(id));
    return base;
}

QList<Character> characters(const QTextDocument &document, AttachmentKind kind)
{
    QList<Character> found;
    const int objectType = AttachmentKinds::objectType(kind);
    if (!TextFormats::mayHoldCharFormat(document, [objectType](const QTextCharFormat &format) {
            return format.objectType() == objectType;
        }))
        return found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype position = block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype start = position;
            // Advanced before the kind is tested, so skipped fragments still count. In a block at
            // 10, an item after the plain text `ab` starts at 12.
            position += fragment.length();
            const std::optional<QUuid> id = itemID(fragment.charFormat(), kind);
            if (!id)
                continue;
            const QString text = fragment.text();
            // Neighbouring characters with equal formats form one fragment, so the same id can
            // occur several times in it.
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i) == QChar::ObjectReplacementCharacter)
                    found.append(Character{start + i, *id});
            }
        }
    }
    return found;
}

std::optional<qsizetype> positionOf(const QTextDocument &document, AttachmentKind kind,
                                    const QUuid &id)
{
    for (const Character &character : characters(document, kind)) {
        if (character.id == id)
            return character.position;
    }
    return std::nullopt;
}

bool needsLeadingSpace(const QTextDocument &document, const TextRange &selection)
{
    // The first test keeps position -1 from being asked for. A paragraph separator counts as
    // space, so an item starting a paragraph gets none.
    return selection.location > 0 && !document.characterAt(int(selection.location - 1)).isSpace();
}

qsizetype insertCharacter(QTextDocument &document, const TextRange &selection, bool spaced,
                          const QTextCharFormat &base, AttachmentKind kind, const QUuid &id)
{
    QTextCursor cursor(&document);
    cursor.setPosition(int(selection.location));
    cursor.setPosition(int(selection.end()), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    // The first insertion replaces the selection, and a second one goes in at the caret. With a
    // selection at 5 of length 3 and `spaced`, the space lands at 5, the item at 6, and 7 is
    // returned.
    if (spaced)
        cursor.insertText(QStringLiteral(" "), base);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), itemFormat(base, kind, id));
    cursor.endEditBlock();
    return cursor.position();
}

QList<qsizetype> emptyObjectCharacters(const QTextDocument &document)
{
    QList<qsizetype> placeholders;
    const QString text = TextDocumentBridge::plainText(document);
    for (qsizetype at = text.indexOf(QChar::ObjectReplacementCharacter); at >= 0;
         at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1)) {
        const QTextCharFormat format = TextFormats::formatAt(document, at);
        // Without an object type there is nothing to look up. Otherwise the attachment has to read
        // back as a placeholder; a character whose attachment cannot be read is left out.
        if (format.objectType() == QTextFormat::NoObject) {
            placeholders.append(at);
            continue;
        }
        const std::optional<TextAttachment> attachment =
            TextDocumentBridge::attachment(document, format);
        if (attachment && attachment->isPlaceholder())
            placeholders.append(at);
    }
    return placeholders;
}

} // namespace InlineItemText
