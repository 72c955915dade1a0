/*
 * Converts between lists of note records and the bytes of a notes file. Reading tries the
 * versioned envelope first, falls back to the bare array, and reports each outcome as a kind in
 * its result. The backup search runs that same reader over the dated copies. Encoding seals
 * through the given crypto and returns the bytes, leaving the write to its caller.
 */
#include "store/files/NotesFile.h"

#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/files/DatedBackups.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>
#include <utility>

namespace NotesFile {
namespace {

ReadResult unreadable(const QString &why)
{
    ReadResult result;
    result.kind = ReadResult::Kind::Unreadable;
    result.error = why;
    return result;
}

ReadResult decoded(QList<NoteRecord> notes)
{
    ReadResult result;
    result.kind = ReadResult::Kind::Decoded;
    result.notes = std::move(notes);
    return result;
}

} // namespace

ReadResult read(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link does not count as existing, yet it must not be reported as Missing, so it
    // goes on to the read.
    if (!info.exists() && !info.isSymLink())
        return {};
    const StoreResult<QByteArray> bytes = StoreFiles::readFile(path);
    if (!bytes)
        return unreadable(bytes.error().describe());
    const JsonResult<QJsonValue> document = parseJsonDocument(*bytes);
    if (!document)
        return unreadable(document.error().describe());

    const QJsonObject envelope = document->toObject();
    // Without a version that can be read, the document goes to the bare-array reader at the end,
    // whatever its form.
    const JsonResult<int> version = document->isObject()
                                        ? JsonObjectReader(envelope).required<int>("formatVersion")
                                        : jsonFailure(QStringLiteral("no envelope"));
    if (version) {
        // Checked before the notes are touched, so records of an unknown form never reach the
        // decoder: version 4 returns NewerFormat, while 3 and lower go on.
        if (*version > currentFormatVersion) {
            ReadResult newer;
            newer.kind = ReadResult::Kind::NewerFormat;
            newer.versionFound = *version;
            return newer;
        }
        // Once a version was found, notes that do not decode make the file Unreadable; the bare
        // form is not tried.
        JsonResult<QList<NoteRecord>> notes =
            JsonObjectReader(envelope).required<QList<NoteRecord>>("notes");
        if (!notes)
            return unreadable(notes.error().describe());
        return decoded(std::move(*notes));
    }
    JsonResult<QList<NoteRecord>> bare = Json<QList<NoteRecord>>::read(*document);
    if (!bare)
        return unreadable(bare.error().describe());
    return decoded(std::move(*bare));
}

StoreResult<QByteArray> encode(const QList<NoteRecord> &notes, NoteCrypto &crypto)
{
    // Written record by record: a document of every record at once takes several times the
    // file's size.
    QByteArray bytes = QByteArrayLiteral(R"({"formatVersion":)") +
                       QByteArray::number(currentFormatVersion) + QByteArrayLiteral(R"(,"notes":[)");
    bool first = true;
    for (const NoteRecord &note : notes) {
        std::expected<QJsonObject, NoteCryptoError> object = note.toJson(crypto);
        if (!object) {
            // The open body cannot be sealed: the note keeps its last sealed body, and its
            // plain body stays in memory only, for the next save.
            qCCritical(lcSaveLoad) << "Sealing a locked note failed; its last sealed body is kept"
                                   << Identifier::text(note.id);
            // Edits a copy because `note` belongs to the caller. If this copy cannot be encoded
            // either, the whole encode fails and no bytes are returned.
            NoteRecord atRest = note;
            atRest.clearBody();
            atRest.isBodyUnsealed = false;
            object = atRest.toJson(crypto);
            if (!object)
                return std::unexpected(
                    StoreError{StoreError::Code::EncodeFailed, Identifier::text(note.id)});
        }
        const QByteArray record = serializeJson(*object);
        // Grown ahead: an append that must grow the buffer copies it, a reserve grows it in place.
        if (bytes.capacity() - bytes.size() <= record.size())
            bytes.reserve(2 * (bytes.size() + record.size()));
        // The `<=` above leaves a spare byte for this comma. With 900 of 1000 bytes used, a record
        // of 200 does not fit and 2200 are reserved.
        if (!std::exchange(first, false))
            bytes += ',';
        bytes += record;
    }
    bytes += "]}";
    return bytes;
}

std::optional<Backup> newestReadableBackup(const QString &backupsFolder)
{
    for (const QString &path :
         DatedBackups::newestFirst(backupsFolder, {QStringLiteral("notes")})) {
        // A backup that decodes to an empty list still counts as readable and ends the search.
        ReadResult result = read(path);
        if (result.kind == ReadResult::Kind::Decoded)
            return Backup{std::move(result.notes), path};
    }
    return std::nullopt;
}

} // namespace NotesFile
