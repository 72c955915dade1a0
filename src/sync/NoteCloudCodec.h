#pragma once

#include "sync/CloudRecord.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

class NoteCrypto;
struct NoteFolder;
struct NoteRecord;

// Why a note could not become a record. `lockedNoteMissingEncryptedPayload` writes nothing; the
// others pass on the encoder's or the file system's words.
struct NoteCloudCodecError
{
    enum class Kind { lockedNoteMissingEncryptedPayload, encoding, fileWrite };
    Kind kind = Kind::encoding;
    QString message;
};

// A "FileAttachment" record as read: the owning note and the downloaded file, when it came.
struct CloudAttachmentReference
{
    QUuid attachmentID;
    QString fileExtension;
    QUuid noteID;
    std::optional<QString> localFile;
};

// Notes and folders as sync records, and back: pure and stateless, safe on any thread. A note
// travels as its whole JSON form in a "payload" file plus plain fields that older writers read;
// readers take the payload and lay the plain fields over it only when they are newer. A locked
// note's body travels only sealed. Readers never fail loudly: nothing is their only failure.
namespace NoteCloudCodec {

inline constexpr qint64 payloadSchemaVersion = 3;

// Writes "<NAME>.notepayload" (and "<NAME>.rtf" for rich text) into `stagingFolder`, each 0600
// and atomically.
std::expected<CloudRecord, NoteCloudCodecError>
encodeNote(const NoteRecord &note, NoteCrypto &crypto, const QString &stagingFolder);
// The plain fields, "title" to "customTextColorHex"; a colour text the note lacks is cleared.
void writeFields(const NoteRecord &note, CloudRecord &record);
CloudRecord encodeFolder(const NoteFolder &folder);

std::optional<NoteRecord> decodeNote(const CloudRecord &record);
std::optional<NoteRecord> decodePayloadNote(const CloudRecord &record);
std::optional<NoteRecord> decodeFieldsNote(const CloudRecord &record,
                                           const std::optional<QByteArray> &richText);
NoteRecord overlayNewerFields(const CloudRecord &record, const NoteRecord &payloadNote,
                              const std::optional<QByteArray> &richText);
// A newer program wrote the record: retrying will not help, the user must update.
bool isFromNewerPayloadSchema(const CloudRecord &record);
std::optional<NoteFolder> decodeFolder(const CloudRecord &record);
std::optional<CloudAttachmentReference> decodeAttachment(const CloudRecord &record);

} // namespace NoteCloudCodec
