/*
 * Translates notes, folders and attachment references between the app's models and cloud records.
 * A note is sent twice over: as a complete JSON payload in a staged file, and as plain fields
 * beside it. Reading prefers the payload, but fields with a clearly later "modifiedAt" are laid
 * over it, and a record without a payload is read from its fields alone. Notes and folders are
 * sanitized on the way in, and a record that lacks what its type requires decodes to nothing.
 * Encoding needs a staging folder whose files last until the record has been sent.
 */
#include "sync/NoteCloudCodec.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"
#include "model/values/StringEnum.h"
#include "sync/CloudFieldValues.h"
#include "sync/PrivateFileWrite.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>

namespace {

// Plain "modifiedAt" must lead the payload's by more than this before the fields win.
constexpr double overlayThresholdSeconds = 0.001;

// Used both to read a received payload and to read back one just encoded; malformed JSON and JSON
// that is no valid note both give nothing.
std::optional<NoteRecord> noteFromJsonBytes(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    JsonResult<NoteRecord> note = NoteRecord::fromJson(document.object());
    if (!note)
        return std::nullopt;
    return std::move(*note);
}

// Writes the bytes as a file in the folder and returns its path, which the caller puts into a
// CloudAsset. A write failure keeps the writer's own error text.
std::expected<QString, NoteCloudCodecError> stage(const QString &folder, const QString &name,
                                                 const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    if (auto written = writePrivateFileAtomically(path, bytes); !written)
        return std::unexpected(
            NoteCloudCodecError{NoteCloudCodecError::Kind::fileWrite, written.error()});
    return path;
}

// The rich text that decodeNote and decodePayloadNote read beside the payload: none without the
// key, nothing at all (the record is unreadable) when the key holds no readable file.
std::optional<std::optional<QByteArray>> plainRichText(const CloudRecord &record)
{
    // The inner empty value has to be spelled out: a bare std::nullopt here would mean an
    // unreadable record instead of a note without rich text.
    if (!record.has(QStringLiteral("richTextAsset")))
        return std::optional<QByteArray>();
    std::optional<QByteArray> bytes = record.assetBytes(QStringLiteral("richTextAsset"));
    if (!bytes)
        return std::nullopt;
    return std::optional<QByteArray>(std::move(*bytes));
}

} // namespace

namespace NoteCloudCodec {

// Builds the payload first, reads it back, and fills the plain fields from that reading, so both
// halves of the record agree. Staged files are named after the note's identifier, so encoding a
// note again into the same folder uses the same paths.
std::expected<CloudRecord, NoteCloudCodecError>
encodeNote(const NoteRecord &note, NoteCrypto &crypto, const QString &stagingFolder)
{
    // Such a note is refused before anything is staged; decodePayloadNote would reject it on the
    // way back too.
    if (note.isLocked && !note.encryptedPayload)
        return std::unexpected(
            NoteCloudCodecError{NoteCloudCodecError::Kind::lockedNoteMissingEncryptedPayload, {}});
    CloudRecord record;
    record.recordType = QString::fromLatin1(SyncRecordTypes::note);
    record.recordName = Identifier::text(note.id);

    const std::expected<QJsonObject, NoteCryptoError> json = note.toJson(crypto);
    if (!json)
        return std::unexpected(NoteCloudCodecError{
            NoteCloudCodecError::Kind::encoding,
            QStringLiteral("The note could not be encoded (%1).").arg(int(json.error()))});
    const QByteArray payload = QJsonDocument(*json).toJson(QJsonDocument::Compact);
    MIRVO_TRY(payloadFile, stage(stagingFolder, record.recordName + u".notepayload", payload));
    record.set(QStringLiteral("payload"), CloudAsset{*payloadFile});
    record.set(QStringLiteral("schemaPayloadVersion"), payloadSchemaVersion);

    // The plain fields show exactly what the payload carries.
    const NoteRecord source = noteFromJsonBytes(payload).value_or(note);
    // Should the payload not read back, the fields come from the note itself.
    writeFields(source, record);
    // Must come after writeFields, which has just set "text". The blank value is why
    // overlayNewerFields leaves the text of a locked note alone.
    if (note.isLocked)
        record.set(QStringLiteral("text"), QString());
    if (source.richTextData && !note.isLocked) {
        MIRVO_TRY(richTextFile,
                  stage(stagingFolder, record.recordName + u".rtf", *source.richTextData));
        record.set(QStringLiteral("richTextAsset"), CloudAsset{*richTextFile});
    }
    return record;
}

// Writes only what overlayNewerFields and decodeFieldsNote can read back. The lock state,
// encryptedPayload, richTextDataV2 and contentEditedAt get no plain field, so a field added here
// needs its counterpart in both readers.
void writeFields(const NoteRecord &note, CloudRecord &record)
{
    record.set(QStringLiteral("title"), note.title);
    record.set(QStringLiteral("text"), note.text);
    record.set(QStringLiteral("color"), StickyPalette::id(note.color));
    record.set(QStringLiteral("opacity"), note.opacity);
    record.set(QStringLiteral("textOpacity"), note.textOpacity);
    record.setFlag(QStringLiteral("isTextOpacityLinked"), note.isTextOpacityLinked);
    record.set(QStringLiteral("fontSize"), note.fontSize);
    record.set(QStringLiteral("fontStyle"), Enums::rawValue(note.fontStyle));
    record.set(QStringLiteral("fontChoice"), CloudFieldValues::fontChoiceBytes(note.fontChoice));
    record.setFlag(QStringLiteral("hideHeader"), note.hideHeader);
    record.setFlag(QStringLiteral("isChecklist"), note.isChecklist);
    record.setFlag(QStringLiteral("isBulletList"), note.isBulletList);
    record.setFlag(QStringLiteral("isPinned"), note.isPinned);
    record.set(QStringLiteral("modifiedAt"), note.modifiedAt);
    record.setOptional(QStringLiteral("customColorHex"), note.customColorHex);
    record.setOptional(QStringLiteral("lastCustomColorHex"), note.lastCustomColorHex);
    record.setOptional(QStringLiteral("customTextColorHex"), note.customTextColorHex);
}

CloudRecord encodeFolder(const NoteFolder &unsanitized)
{
    const NoteFolder folder = NoteFolder::sanitized(unsanitized);
    CloudRecord record;
    record.recordType = QString::fromLatin1(SyncRecordTypes::folder);
    record.recordName = Identifier::text(folder.id);
    record.set(QStringLiteral("name"), folder.name);
    record.set(QStringLiteral("orderIndex"), folder.orderIndex);
    record.set(QStringLiteral("createdAt"), folder.createdAt);
    // decodeFolder refuses a record without "modifiedAt", so a folder that was never modified
    // sends its creation date.
    record.set(QStringLiteral("modifiedAt"), folder.modifiedAt.value_or(folder.createdAt));
    record.setOptional(QStringLiteral("colorHex"), folder.colorHex);
    record.setFlag(QStringLiteral("isPinned"), folder.pinned());
    record.setOptional(QStringLiteral("glyphEmoji"), folder.glyphEmoji);
    return record;
}

std::optional<NoteRecord> decodeNote(const CloudRecord &record)
{
    if (record.recordType != QLatin1StringView(SyncRecordTypes::note))
        return std::nullopt;
    // The presence of the key alone decides. A payload that is damaged or too new gives nothing;
    // the plain fields are not used as a fallback, since they lack part of the note.
    if (record.has(QStringLiteral("payload")))
        return decodePayloadNote(record);
    const std::optional<std::optional<QByteArray>> richText = plainRichText(record);
    if (!richText)
        return std::nullopt;
    return decodeFieldsNote(record, *richText);
}

// Reads the payload, checks it against the record and lets newer plain fields override it. Any
// failed check rejects the whole record.
std::optional<NoteRecord> decodePayloadNote(const CloudRecord &record)
{
    if (record.recordType != QLatin1StringView(SyncRecordTypes::note) ||
        !record.asset(QStringLiteral("payload")))
        return std::nullopt;
    // Rich text that is present but unreadable rejects the note even where the payload would have
    // won, because the overlay could otherwise mistake it for removed rich text.
    const std::optional<std::optional<QByteArray>> richText = plainRichText(record);
    if (!richText)
        return std::nullopt;
    // A record without a version is accepted, as is one at or below payloadSchemaVersion.
    if (const std::optional<qint64> version = record.integer(QStringLiteral("schemaPayloadVersion"));
        version && *version > payloadSchemaVersion)
        return std::nullopt;
    const QUuid id = QUuid::fromString(record.recordName);
    if (id.isNull())
        return std::nullopt;
    const std::optional<QByteArray> payload = record.assetBytes(QStringLiteral("payload"));
    if (!payload)
        return std::nullopt;
    const std::optional<NoteRecord> decoded = noteFromJsonBytes(*payload);
    // The payload must belong to the record that carries it; otherwise one note's content would be
    // stored under another's identifier.
    if (!decoded || decoded->id != id)
        return std::nullopt;
    // The payload is sanitized before the overlay so that the comparisons there run against
    // cleaned values. The result is sanitized again below because the overlay brings in raw
    // fields.
    const NoteRecord overlaid =
        overlayNewerFields(record, decoded->sanitizedFromCloud(), *richText);
    // The lock state comes from the payload alone, and a locked note without its encrypted content
    // could not be opened.
    if (overlaid.isLocked && !overlaid.encryptedPayload)
        return std::nullopt;
    return overlaid.sanitizedFromCloud();
}

// Returns the payload's note unchanged unless the plain fields are clearly newer, as when a writer
// updated the fields but not the payload. A field the record lacks keeps the payload's value, is
// cleared or reads as false, depending on the field.
NoteRecord overlayNewerFields(const CloudRecord &record, const NoteRecord &payloadNote,
                              const std::optional<QByteArray> &richText)
{
    const std::optional<Date> modifiedAt = record.date(QStringLiteral("modifiedAt"));
    // With the payload at 100.000 s, fields at 100.0005 s leave it as it is and fields at 100.002
    // s win. A missing date counts as not newer.
    if (!modifiedAt || !(modifiedAt->secondsSince(payloadNote.modifiedAt) > overlayThresholdSeconds))
        return payloadNote;

    NoteRecord note = payloadNote;
    const bool locked = payloadNote.isLocked;
    note.title = record.string(QStringLiteral("title")).value_or(QString());
    // For a locked note the "text" field is blank by design, so copying it would wipe what the
    // payload holds.
    if (!locked) {
        note.text = record.string(QStringLiteral("text")).value_or(QString());
        note.richTextData = richText;
        // richTextDataV2 came with the payload's text; once text or rich text differs it would
        // describe the old content, so it is dropped.
        if (note.text != payloadNote.text || note.richTextData != payloadNote.richTextData)
            note.richTextDataV2.reset();
    }
    // An unknown color id keeps the payload's color.
    if (const auto color = record.string(QStringLiteral("color")))
        note.color = StickyPalette::fromId(*color).value_or(payloadNote.color);
    note.opacity = record.number(QStringLiteral("opacity")).value_or(payloadNote.opacity);
    note.textOpacity =
        record.number(QStringLiteral("textOpacity")).value_or(payloadNote.textOpacity);
    note.fontSize = record.number(QStringLiteral("fontSize")).value_or(payloadNote.fontSize);
    note.isTextOpacityLinked = record.flag(QStringLiteral("isTextOpacityLinked"))
                                   .value_or(payloadNote.isTextOpacityLinked);
    note.hideHeader = record.flag(QStringLiteral("hideHeader")).value_or(payloadNote.hideHeader);
    note.isPinned = record.flag(QStringLiteral("isPinned")).value_or(payloadNote.isPinned);
    // For the two list flags a missing field means off, whereas the flags above fall back to the
    // payload.
    note.isChecklist = record.flag(QStringLiteral("isChecklist")).value_or(false);
    note.isBulletList = record.flag(QStringLiteral("isBulletList")).value_or(false);
    if (const auto style = record.string(QStringLiteral("fontStyle")))
        note.fontStyle = Enums::fromRaw<NoteFontStyle>(*style).value_or(payloadNote.fontStyle);
    // An explicit font choice wins. Without one, a changed style brings its preset, and an
    // unchanged style keeps the payload's choice, which may be finer than the style.
    if (const auto choice = CloudFieldValues::fontChoice(record, QStringLiteral("fontChoice")))
        note.fontChoice = *choice;
    else if (note.fontStyle != payloadNote.fontStyle)
        note.fontChoice = NoteFontChoice::forPreset(note.fontStyle);
    // Here a missing field is meaningful: it clears the custom color the payload had.
    note.customColorHex = record.string(QStringLiteral("customColorHex"));
    note.lastCustomColorHex = record.string(QStringLiteral("lastCustomColorHex"));
    note.customTextColorHex = record.string(QStringLiteral("customTextColorHex"));
    note.modifiedAt = *modifiedAt;

    // Only title, text, rich text and list mode count as content. A note that merely changed color
    // or opacity gets the new modifiedAt but keeps its contentEditedAt.
    const bool contentChanged =
        note.title != payloadNote.title ||
        (!locked && (note.text != payloadNote.text ||
                     note.richTextData != payloadNote.richTextData)) ||
        note.isChecklist != payloadNote.isChecklist || note.isBulletList != payloadNote.isBulletList;
    if (contentChanged)
        note.contentEditedAt = *modifiedAt;
    note.bodyWasExplicitlyCleared = false;
    return note;
}

// Builds a note from the plain fields alone. Only the identifier and "modifiedAt" are required;
// every other missing field gets a default, such as opacity 0.9 or font size 18.
std::optional<NoteRecord> decodeFieldsNote(const CloudRecord &record,
                                           const std::optional<QByteArray> &richText)
{
    const QUuid id = QUuid::fromString(record.recordName);
    const std::optional<Date> modifiedAt = record.date(QStringLiteral("modifiedAt"));
    if (id.isNull() || !modifiedAt)
        return std::nullopt;
    // No field tells when the content was edited or viewed, so both get the time of decoding.
    // Decoding the same record twice therefore gives different values for them.
    const Date now = Date::now();
    NoteRecord note; // the defaults of a new note
    note.id = id;
    note.title = record.string(QStringLiteral("title")).value_or(QString());
    note.text = record.string(QStringLiteral("text")).value_or(QString());
    note.richTextData = richText;
    note.color = StickyPalette::fromId(record.string(QStringLiteral("color")).value_or(QString()))
                     .value_or(StickyColor::Yellow);
    note.opacity = record.number(QStringLiteral("opacity")).value_or(0.9);
    note.textOpacity = record.number(QStringLiteral("textOpacity")).value_or(0.9);
    note.isTextOpacityLinked = record.flag(QStringLiteral("isTextOpacityLinked")).value_or(true);
    note.fontSize = record.number(QStringLiteral("fontSize")).value_or(18);
    note.hideHeader = record.flag(QStringLiteral("hideHeader")).value_or(false);
    note.isChecklist = record.flag(QStringLiteral("isChecklist")).value_or(false);
    note.isBulletList = record.flag(QStringLiteral("isBulletList")).value_or(false);
    note.isPinned = record.flag(QStringLiteral("isPinned")).value_or(false);
    note.modifiedAt = *modifiedAt;
    note.contentEditedAt = now;
    note.lastViewedAt = now;
    note.fontStyle =
        Enums::fromRaw<NoteFontStyle>(record.string(QStringLiteral("fontStyle")).value_or(QString()))
            .value_or(NoteFontStyle::System);
    // Set after fontStyle, because the fallback is the preset of that style.
    note.fontChoice = CloudFieldValues::fontChoice(record, QStringLiteral("fontChoice"))
                          .value_or(NoteFontChoice::forPreset(note.fontStyle));
    note.customColorHex = record.string(QStringLiteral("customColorHex"));
    note.customTextColorHex = record.string(QStringLiteral("customTextColorHex"));
    note.lastCustomColorHex = record.string(QStringLiteral("lastCustomColorHex"));
    // A record that has only the current custom color also uses it as the last one.
    if (!note.lastCustomColorHex)
        note.lastCustomColorHex = note.customColorHex;
    return note.sanitizedFromCloud();
}

// decodePayloadNote gives nothing both for a damaged payload and for one of a later schema; this
// tells the second case apart. A record without a payload never counts, since decodeNote reads its
// fields whatever the version.
bool isFromNewerPayloadSchema(const CloudRecord &record)
{
    const std::optional<qint64> version = record.integer(QStringLiteral("schemaPayloadVersion"));
    return record.recordType == QLatin1StringView(SyncRecordTypes::note) &&
           record.has(QStringLiteral("payload")) && version && *version > payloadSchemaVersion;
}

std::optional<NoteFolder> decodeFolder(const CloudRecord &record)
{
    if (record.recordType != QLatin1StringView(SyncRecordTypes::folder))
        return std::nullopt;
    const QUuid id = QUuid::fromString(record.recordName);
    const auto name = record.string(QStringLiteral("name"));
    const auto orderIndex = record.integer(QStringLiteral("orderIndex"));
    const auto createdAt = record.date(QStringLiteral("createdAt"));
    const auto modifiedAt = record.date(QStringLiteral("modifiedAt"));
    // These five are required, and one missing rejects the folder; color, pin and emoji are
    // optional.
    if (id.isNull() || !name || !orderIndex || !createdAt || !modifiedAt)
        return std::nullopt;
    NoteFolder folder;
    folder.id = id;
    folder.name = *name;
    folder.orderIndex = *orderIndex;
    folder.createdAt = *createdAt;
    folder.modifiedAt = *modifiedAt;
    folder.colorHex = record.string(QStringLiteral("colorHex"));
    folder.isPinned = record.flag(QStringLiteral("isPinned")).value_or(false);
    folder.glyphEmoji = record.string(QStringLiteral("glyphEmoji"));
    return NoteFolder::sanitized(folder);
}

// Needs the record's own identifier, the note's identifier and the file extension. A missing file
// is no failure here: localFile stays empty, and the caller decides what to do.
std::optional<CloudAttachmentReference> decodeAttachment(const CloudRecord &record)
{
    if (record.recordType != QLatin1StringView(SyncRecordTypes::fileAttachment))
        return std::nullopt;
    const QUuid id = QUuid::fromString(record.recordName);
    const QUuid noteID =
        QUuid::fromString(record.string(QStringLiteral("noteID")).value_or(QString()));
    const auto fileExtension = record.string(QStringLiteral("fileExtension"));
    if (id.isNull() || noteID.isNull() || !fileExtension)
        return std::nullopt;
    CloudAttachmentReference reference{id, *fileExtension, noteID, std::nullopt};
    // An asset can be listed without having been downloaded, in which case its localFile is empty
    // and must not pass for a path.
    if (const auto bytes = record.asset(QStringLiteral("bytes")); bytes && !bytes->localFile.isEmpty())
        reference.localFile = bytes->localFile;
    return reference;
}

} // namespace NoteCloudCodec
