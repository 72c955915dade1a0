/*
 * Moves text with its attributes and attachments between AttributedText and a QTextDocument.
 * Writing goes through TextDocumentLoad, which calls attachmentFormat() for each attachment it
 * meets. Reading walks the blocks and fragments, maps their formats back to attributes and finds
 * attachments again through the id in the format. Positions leave out the document's final
 * paragraph separator, and length() sets that limit for the reading functions.
 */
#include "model/richtext/TextDocumentBridge.h"

#include "model/richtext/TextDocumentLoad.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>

namespace {

constexpr QLatin1StringView attachmentScheme("mirvo-attachment");

QUrl attachmentUrl(const QString &id)
{
    return QUrl(attachmentScheme + QLatin1Char(':') + id);
}

TextAttributes merged(TextAttributes characters, const TextAttributes &paragraph)
{
    // The paragraph's entries are set last, so they win over a character entry with the same key.
    characters.merge(paragraph);
    return characters;
}

} // namespace

namespace TextDocumentBridge {

QTextFormat attachmentFormat(QTextDocument &document, const TextAttachment &attachment,
                             const TextAttributes &characters)
{
    // A new id for each call: the same attachment inserted twice gets two resources, and the two
    // characters stay independent.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    document.addResource(QTextDocument::UserResource, attachmentUrl(id),
                         QVariant::fromValue(attachment));
    QTextCharFormat format = TextFormatMapping::charFormat(characters);
    // Set after the character attributes are mapped, since attachment() recognises the character
    // by this object type.
    format.setObjectType(AttachmentKinds::objectType(attachment.kind));
    format.setProperty(TextAttributeRegistry::attachmentIdProperty(), id);
    return format;
}

std::optional<TextAttachment> attachment(const QTextDocument &document, const QTextFormat &format)
{
    const auto kind = AttachmentKinds::fromObjectType(format.objectType());
    if (!kind)
        return std::nullopt;
    const QString id = format.stringProperty(TextAttributeRegistry::attachmentIdProperty());
    const QVariant stored = id.isEmpty()
                                ? QVariant()
                                : document.resource(QTextDocument::UserResource, attachmentUrl(id));
    // An object the editor made without a resource is still an attachment of its kind.
    TextAttachment result =
        stored.canConvert<TextAttachment>() ? stored.value<TextAttachment>() : TextAttachment{};
    // The object type in the format decides the kind, whatever kind the stored resource names.
    result.kind = *kind;
    return result;
}

void shareAttachments(const QTextDocument &source, QTextDocument &target)
{
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString id = it.fragment().charFormat().stringProperty(
                TextAttributeRegistry::attachmentIdProperty());
            if (id.isEmpty())
                continue;
            // The resource keeps its id in the target, so the formats inside a fragment need no
            // rewriting.
            const QVariant stored = source.resource(QTextDocument::UserResource, attachmentUrl(id));
            if (stored.isValid())
                target.addResource(QTextDocument::UserResource, attachmentUrl(id), stored);
        }
    }
}

void setContent(QTextDocument &document, const AttributedText &text)
{
    // With the whole length as budget, one slice finishes the load. For an empty text the
    // constructor has already cleared the document and the slice returns at once.
    TextDocumentLoad(document, text).appendSlice(text.length());
}

AttributedText content(const QTextDocument &document)
{
    return content(document, TextRange{0, length(document)});
}

AttributedText content(const QTextDocument &document, const TextRange &range)
{
    AttributedText text;
    // Clamping start first and end against it keeps the order right: in a text of 12, a range from
    // 8 to 20 reads 8 to 12, and one starting at 15 is empty.
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length(document));
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length(document));
    if (start == end)
        return text;
    for (QTextBlock block = document.findBlock(int(start));
         block.isValid() && block.position() < end; block = block.next()) {
        const TextAttributes paragraph =
            TextFormatMapping::paragraphAttributes(block.blockFormat());
        // Positions are summed rather than asked for: each fragment's position() walks the
        // document's fragment tree.
        qsizetype position = block.position();
        for (auto it = block.begin(); !it.atEnd() && position < end; ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the range. For a fragment at 10 with 6 characters and a range
            // from 12 to 14, from is 12, to is 14 and offset is 2, so two characters are taken.
            // The position moves on before the skip below, or later fragments would be misplaced.
            const qsizetype from = std::max(position, start);
            const qsizetype to = std::min(position + fragment.length(), end);
            const qsizetype offset = from - position;
            position += fragment.length();
            if (from >= to)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const TextAttributes attributes =
                merged(TextFormatMapping::characterAttributes(format), paragraph);
            // Held in a variable because piece is only a view into it.
            const QString fragmentText = fragment.text();
            const QStringView piece = QStringView(fragmentText).sliced(offset, to - from);
            const auto attached = attachment(document, format);
            if (!attached) {
                text.append(piece, attributes);
                continue;
            }
            // Neighbouring characters with equal formats share a fragment, so one piece may hold
            // several object characters, and each needs its own attachment entry.
            for (QChar c : piece) {
                if (c == QChar::ObjectReplacementCharacter)
                    text.appendAttachment(*attached, attributes);
                else
                    text.append(QStringView(&c, 1), attributes);
            }
        }
        const QTextBlock next = block.next();
        // A block's length counts its separator: "abc" at position 0 has length 4 and its
        // separator at 3. A range ending at 3 leaves it out, and the last block adds none because
        // no block follows.
        const qsizetype separator = block.position() + block.length() - 1;
        if (next.isValid() && separator >= start && separator < end) {
            // The separator's own format is the next block's character format.
            text.append(
                QStringView(&AttributedText::paragraphSeparator, 1),
                merged(TextFormatMapping::characterAttributes(next.charFormat()), paragraph));
        }
    }
    return text;
}

QString plainText(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Holds the text to length(); a text already that short is left as it is.
    text.truncate(length(document));
    return text;
}

QString plainText(const QTextDocument &document, const TextRange &range)
{
    const qsizetype total = length(document);
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, total);
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, total);
    if (end == start)
        return {};
    // QTextCursor's document constructor needs a non-const document, so the cursor is made from a
    // block. The first setPosition() moves the anchor too, the second leaves it and so selects the
    // range.
    QTextCursor cursor(document.begin());
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

qsizetype length(const QTextDocument &document)
{
    // An empty document still counts one character, its final separator, and so has length 0.
    return std::max(document.characterCount() - 1, 0);
}

} // namespace TextDocumentBridge
