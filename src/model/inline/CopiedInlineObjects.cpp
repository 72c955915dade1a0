/*
 * Packs the records behind cards and chips into copied text, and unpacks them again on paste.
 * Stamping looks up each record by id and writes its JSON into the attachment's contents; the
 * carried functions read that JSON back without touching the text. The adopt functions build on
 * them: they give each record its new id, rewrite the character to name it, and return the records
 * for the caller to store.
 */
#include "model/inline/CopiedInlineObjects.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QSet>

namespace {

QByteArray copiedJson(const QJsonValue &value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Missing bytes, bytes that are not a JSON object and an object the record's reader refuses all
// end as no record, so callers need only one test.
template<class Record> std::optional<Record> copiedRecord(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return std::nullopt;
    const auto json = parseJsonDocument(*bytes);
    if (!json || !json->isObject())
        return std::nullopt;
    auto record = Json<Record>::read(*json);
    return record ? std::optional<Record>(std::move(*record)) : std::nullopt;
}

// A card's id lives in a text attribute at its position, not in its attachment as a chip's does.
std::optional<QUuid> copiedCardID(const AttributedText &text, qsizetype position)
{
    const auto value = text.attributesAt(position).get<QString>(TextAttribute::CodeBlockId);
    return value ? Identifier::parse(*value) : std::nullopt;
}

// The single zero byte is not JSON, so a chip with this plain marker counts as carrying no record.
TextAttachment copiedChipMarker(const QUuid &id)
{
    return TextAttachment{AttachmentKind::File, StoredRichText::fileMarkerName(id),
                          QByteArray(1, '\0'), std::nullopt};
}

} // namespace

namespace CopiedInlineObjects {

void stamp(AttributedText &text, const Records &records)
{
    // The list is taken before the loop starts to change attachments. Each change swaps one
    // character's attachment, so the positions in it stay valid.
    const QList<PlacedAttachment> attachments = text.attachments();
    for (const PlacedAttachment &placed : attachments) {
        // Starting from a copy keeps the attachment's kind and name; only the contents are
        // replaced.
        TextAttachment carrying = placed.attachment;
        if (placed.attachment.kind == AttachmentKind::CodeBlock && records.codeBlock) {
            const std::optional<QUuid> id = copiedCardID(text, placed.position);
            const std::optional<CodeSnippet> block = id ? records.codeBlock(*id) : std::nullopt;
            if (!block)
                continue;
            // Only the record goes into the attachment. The id attribute on the character stays,
            // and still names the original block.
            carrying.contents = copiedJson(Json<CodeSnippet>::write(*block));
        } else if (const auto id = StoredRichText::fileMarkerId(placed.attachment.fileName);
                   id && records.fileAttachment) {
            const std::optional<FileAttachment> record = records.fileAttachment(*id);
            if (!record)
                continue;
            carrying.contents = copiedJson(Json<FileAttachment>::write(*record));
        } else {
            continue;
        }
        text.setAttachment(placed.position, carrying);
    }
}

std::optional<CodeSnippet> carriedCodeBlock(const TextAttachment &attachment)
{
    if (attachment.kind != AttachmentKind::CodeBlock)
        return std::nullopt;
    return copiedRecord<CodeSnippet>(attachment.contents);
}

std::optional<FileAttachment> carriedFileAttachment(const TextAttachment &attachment)
{
    // The name is checked before the contents: valid JSON under a name that is no file marker
    // gives no record.
    const std::optional<QUuid> id = StoredRichText::fileMarkerId(attachment.fileName);
    std::optional<FileAttachment> record =
        id ? copiedRecord<FileAttachment>(attachment.contents) : std::nullopt;
    // The marker's name is what ties the chip to its file.
    if (record)
        record->id = *id;
    return record;
}

bool carriesRecord(const TextAttachment &attachment)
{
    return carriedCodeBlock(attachment) || carriedFileAttachment(attachment);
}

QList<FileAttachment> carriedFileAttachments(const AttributedText &text)
{
    QList<FileAttachment> records;
    QSet<QUuid> seen;
    for (const PlacedAttachment &placed : text.attachments()) {
        std::optional<FileAttachment> record = carriedFileAttachment(placed.attachment);
        // Two chips of one file carry the same id, and the first one's record is kept.
        if (record && !seen.contains(record->id)) {
            seen.insert(record->id);
            records.append(std::move(*record));
        }
    }
    return records;
}

QList<CodeSnippet> adoptCodeBlocks(AttributedText &text)
{
    QList<CodeSnippet> adopted;
    const QList<PlacedAttachment> attachments = text.attachments();
    for (const PlacedAttachment &placed : attachments) {
        std::optional<CodeSnippet> block = carriedCodeBlock(placed.attachment);
        if (!block)
            continue;
        // Each card gets its own id, so pasting one card twice gives two blocks that can be edited
        // apart.
        block->id = Identifier::make();
        // The fresh attachment drops the carried JSON. From here on the card is tied to its block
        // only by the attribute set next.
        text.setAttachment(placed.position, TextAttachment{.kind = AttachmentKind::CodeBlock});
        text.setAttribute(TextAttribute::CodeBlockId, Identifier::text(block->id),
                          placed.position, 1);
        adopted.append(std::move(*block));
    }
    return adopted;
}

QList<FileAttachment>
adoptFileChips(AttributedText &text,
               const std::function<std::optional<QUuid>(const FileAttachment &)> &place)
{
    QList<FileAttachment> adopted;
    QList<qsizetype> dropped;
    const QList<PlacedAttachment> attachments = text.attachments();
    for (const PlacedAttachment &placed : attachments) {
        std::optional<FileAttachment> record = carriedFileAttachment(placed.attachment);
        if (!record)
            continue;
        // Asked once for each chip that carries a record, even when two carry the same id. Unlike
        // carriedFileAttachments, the result can therefore hold an id twice if the callback gives
        // it twice.
        const std::optional<QUuid> id = place(*record);
        if (!id) {
            // Only noted for now: removing the character here would shift the positions the loop
            // has still to visit.
            dropped.append(placed.position);
            continue;
        }
        record->id = *id;
        text.setAttachment(placed.position, copiedChipMarker(*id));
        adopted.append(std::move(*record));
    }
    // Removal runs from the back so that earlier positions stay true. With chips at 3 and 7,
    // removing 3 first would move the other to 6.
    for (auto it = dropped.crbegin(); it != dropped.crend(); ++it)
        text.replace(*it, 1, {});
    return adopted;
}

} // namespace CopiedInlineObjects
