/*
 * Turns stored attachment files into upload records, and later decides whether a saved record
 * still speaks for the file on disk. The notes are first reduced to a map from attachment id to
 * note and extension; a file is then staged and fingerprinted, and at confirmation the staged
 * snapshot is held against a current map and a new stat of the stored file. Staging and
 * confirmation both find that file through storedFilePath, so the two compare the same path.
 * Nothing is kept here between calls: results come from the arguments and the disk.
 */
#include "sync/push/AttachmentUploads.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/attachments/AttachmentNames.h"
#include "store/attachments/NoteAttachments.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace AttachmentUploads {

std::optional<AttachmentUploadFingerprint> attachmentUploadFingerprint(const QString &path)
{
    // stat follows symbolic links, so a link is judged by the file it leads to. A missing path, a
    // directory or any other non-regular file gives nothing.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007. The seconds are
    // widened before the multiplication so that it runs in 64 bits. An inode number is unique only
    // within its file system, hence the device in front of it.
    return AttachmentUploadFingerprint{
        qint64(info.st_size),
        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
        QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino))};
}

AttachmentReferenceMap collectAttachmentReferences(const QList<NoteRecord> &notes,
                                                   const QHash<QUuid, QString> &knownExtensions)
{
    AttachmentReferenceMap references;
    for (const NoteRecord &note : notes) {
        // QHash::insert replaces an existing entry, so the last call for an id decides both its
        // note and its extension.
        auto refer = [&](const QUuid &id, const QString &extension) {
            references.insert(id, {note.id, extension});
        };
        for (const NoteAttachments::File &file : NoteAttachments::files(note))
            refer(file.id, file.fileExtension);
        for (const auto &sidecar : note.lockedAttachmentSidecarReferences.value_or(
                 QList<LockedAttachmentSidecarReference>()))
            refer(sidecar.id, sidecar.fileExtension);
        // Bare ids never override: if an earlier note already named the id, that entry stands. An
        // id without a known extension is left out of the map, and isAttachmentUploadConfirmed
        // then answers false for it.
        for (const QUuid &id : note.lockedAttachmentSidecarIDs.value_or(QList<QUuid>())) {
            const auto known = knownExtensions.constFind(id);
            if (!references.contains(id) && known != knownExtensions.cend())
                refer(id, *known);
        }
    }
    return references;
}

QSet<QUuid> legacySidecarIDs(const QList<NoteRecord> &notes)
{
    QSet<QUuid> ids;
    // A reference list that is present but empty counts as recorded, so such a note adds nothing.
    // An id listed by several notes appears once in the set.
    for (const NoteRecord &note : notes)
        if (note.isLocked && !note.lockedAttachmentSidecarReferences)
            for (const QUuid &id : note.lockedAttachmentSidecarIDs.value_or(QList<QUuid>()))
                ids.insert(id);
    return ids;
}

QString storedFilePath(const QString &attachmentsFolder, const QUuid &id, const QString &fileExtension)
{
    // The extension is sanitized here, so callers pass it as the note holds it.
    return QDir(attachmentsFolder)
        .filePath(Identifier::text(id) + u'.' + sanitizedFileExtension(fileExtension));
}

std::optional<StagedAttachment> makeFileAttachmentRecord(const QUuid &id, const QString &fileExtension,
                                                         const QUuid &noteID,
                                                         const QString &attachmentsFolder,
                                                         const QString &stagingFolder)
{
    const QString source = storedFilePath(attachmentsFolder, id, fileExtension);
    const QString target =
        QDir(stagingFolder).filePath(Identifier::text(id) + u'.' + fileExtension.toLower());
    std::optional<AttachmentUploadFingerprint> fingerprint;
    // The link fails, for one, when the two folders lie on different file systems. When it
    // succeeds both names lead to one inode, so the fingerprint read through the target is also
    // the stored file's, and it describes the staged bytes even if the stored name has been given
    // to another file since.
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0) {
        fingerprint = attachmentUploadFingerprint(target);
    } else {
        // A copy is a file of its own: what must stay unchanged until the confirmation is
        // the stored file, so its fingerprint is the one kept, and only if the copy saw it
        // unchanged from start to end.
        const auto before = attachmentUploadFingerprint(source);
        // QFile::copy does not overwrite, so a target that already exists ends in the failure
        // branch too.
        QFile file(source);
        if (!file.copy(target)) {
            qCCritical(lcSync).noquote()
                << QStringLiteral("Attachment %1 sidecar unreadable; skipping push (%2 code=%3)")
                       .arg(Identifier::text(id), QStringLiteral("QFile"))
                       .arg(int(file.error()));
            return std::nullopt;
        }
        // `before` is tested first because two empty optionals compare equal: a source that could
        // not be read either time would otherwise pass as unchanged.
        if (before && before == attachmentUploadFingerprint(source))
            fingerprint = before;
    }
    // Empty here means that the linked file could not be examined, or that the source changed or
    // could not be examined around the copy.
    if (!fingerprint) {
        qCCritical(lcSync).noquote()
            << QStringLiteral("Attachment %1 staging fingerprint failed; skipping push")
                   .arg(Identifier::text(id));
        return std::nullopt;
    }
    CloudRecord record;
    record.recordType = QString::fromLatin1(SyncRecordTypes::fileAttachment);
    record.recordName = Identifier::text(id);
    record.set(QStringLiteral("noteID"), Identifier::text(noteID));
    record.set(QStringLiteral("fileExtension"), fileExtension);
    // The record carries the path of the staged file, not its bytes, so that file has to stay in
    // place until the upload has read it.
    record.set(QStringLiteral("bytes"), CloudAsset{target});
    return StagedAttachment{std::move(record), *fingerprint};
}

bool isAttachmentUploadConfirmed(const QUuid &id, const QSet<QString> &savedNames,
                                 const QHash<QUuid, AttachmentUploadSnapshot> &snapshots,
                                 const AttachmentReferenceMap &current,
                                 const QString &attachmentsFolder)
{
    const auto snapshot = snapshots.constFind(id);
    const auto reference = current.constFind(id);
    // Both iterators are checked against their end before they are dereferenced; keep that order.
    // Extensions "PNG" and "png" count as the same.
    if (!savedNames.contains(Identifier::text(id)) || snapshot == snapshots.cend() ||
        reference == current.cend() || reference->noteID != snapshot->noteID ||
        reference->fileExtension.compare(snapshot->fileExtension, Qt::CaseInsensitive) != 0)
        return false;
    // A stored file that is gone yields an empty optional, which never equals a fingerprint, so
    // the upload counts as unconfirmed.
    return attachmentUploadFingerprint(
               storedFilePath(attachmentsFolder, id, reference->fileExtension)) ==
           snapshot->fingerprint;
}

} // namespace AttachmentUploads
