#pragma once

#include "sync/CloudRecord.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;

// Attachment files on their way to the server. A push stages each file into its own folder
// (a hard link where the file system allows, else a copy) and fingerprints it at once; once
// the server confirmed the record, the attachment counts as uploaded only if the stored file
// still carries that fingerprint, so a file replaced or rewritten meanwhile goes out again.
// Pure file-system work on the calling thread; nothing is remembered between pushes.
namespace AttachmentUploads {

// Size, content modification time and the file's identity (device and inode): two links to
// one file share it, a copy has its own.
struct AttachmentUploadFingerprint
{
    qint64 fileSize = 0;
    std::optional<qint64> contentModifiedNs;
    std::optional<QString> fileResourceIdentifier;
    bool operator==(const AttachmentUploadFingerprint &) const = default;
};
std::optional<AttachmentUploadFingerprint> attachmentUploadFingerprint(const QString &path);

// Which note refers to an attachment, and the extension its file is stored under (as the note
// holds it, not yet sanitized).
struct AttachmentReference
{
    QUuid noteID;
    QString fileExtension;
    bool operator==(const AttachmentReference &) const = default;
};
using AttachmentReferenceMap = QHash<QUuid, AttachmentReference>;

// File chips, floating images, videos, floating files and sidecar references of each note in
// that order, a later one replacing an earlier; then each note's bare locked sidecar ids, with
// the extension `knownExtensions` gives, only where nothing named them yet.
AttachmentReferenceMap collectAttachmentReferences(const QList<NoteRecord> &notes,
                                                   const QHash<QUuid, QString> &knownExtensions);
// The ids that locked notes list without an extension (no sidecar references recorded).
QSet<QUuid> legacySidecarIDs(const QList<NoteRecord> &notes);

struct AttachmentUploadSnapshot
{
    QUuid noteID;
    QString fileExtension;
    AttachmentUploadFingerprint fingerprint;
};

struct StagedAttachment
{
    CloudRecord record;
    AttachmentUploadFingerprint fingerprint;
};
// The "FileAttachment" record of the stored file "<ID>.<sanitized extension>", staged as
// "<ID>.<extension in lower case>". Where no link can be made the copy is staged and the
// fingerprint is the stored file's, taken before and after the copy; nothing when the file
// cannot be staged or changed while it was copied. Logs the reason.
std::optional<StagedAttachment> makeFileAttachmentRecord(const QUuid &id, const QString &fileExtension,
                                                         const QUuid &noteID,
                                                         const QString &attachmentsFolder,
                                                         const QString &stagingFolder);

// Saved, staged by this push, still referenced by the same note under the same extension
// (case aside), and the stored file still carries the staged fingerprint.
bool isAttachmentUploadConfirmed(const QUuid &id, const QSet<QString> &savedNames,
                                 const QHash<QUuid, AttachmentUploadSnapshot> &snapshots,
                                 const AttachmentReferenceMap &current,
                                 const QString &attachmentsFolder);

// The stored file of an attachment: "<folder>/<ID>.<sanitized extension>".
QString storedFilePath(const QString &attachmentsFolder, const QUuid &id, const QString &fileExtension);

} // namespace AttachmentUploads
