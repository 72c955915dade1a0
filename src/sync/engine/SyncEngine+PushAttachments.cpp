/*
 * Takes a push pass from its note and folder records to slices ready for saving, adding a record
 * for each attachment that can be staged. Files missing on disk are first fetched and put back,
 * then staged, and all records are laid over what the server already holds. That last step reads
 * pass->existing, which the note prefetch fills and the attachment prefetch extends, so both must
 * come before it. confirmedAttachmentUploads compares the uploaded files with the store's present
 * state.
 */
#include "sync/engine/SyncEngine+PushPass.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "sync/CloudDatabase.h"
#include "sync/NoteCloudCodec.h"
#include "sync/push/RecordRebase.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>

using namespace AttachmentUploads;

namespace {

// Reflects the notes as they are at the moment of the call, so a step that has waited for the
// server must build the map again.
AttachmentReferenceMap currentReferences(const NoteStore &store)
{
    return collectAttachmentReferences(
        store.notes(), store.attachmentFileExtensionsOnDisk(legacySidecarIDs(store.notes())));
}

} // namespace

// Looks for due attachments whose file is gone from disk. One that no note refers to is not
// fetched, as there is no file extension to build its path from; stageAttachments then gives it a
// retry time.
void SyncEngine::prepareAttachments(const std::shared_ptr<PushPass> &pass)
{
    const NoteStore &store = *m_services.store;
    pass->attachmentReferences = currentReferences(store);
    QStringList missing;
    for (const QUuid &id : std::as_const(pass->attachmentIDs)) {
        const auto reference = pass->attachmentReferences.constFind(id);
        if (reference != pass->attachmentReferences.cend() &&
            !QFileInfo::exists(storedFilePath(store.paths().attachments, id, reference->fileExtension)))
            missing.append(Identifier::text(id));
    }
    if (missing.isEmpty())
        return stageAttachments(pass);
    const QPointer<SyncEngine> self(this);
    // The staging folder is passed so that the files themselves are downloaded, unlike in the
    // later prefetch in stageAttachments.
    m_services.database->fetchRecords(
        missing, true, pass->stagingFolder,
        [self, pass](const CloudResult<QHash<QString, CloudRecord>> &fetched) {
            if (!self)
                return pass->done();
            if (!self->isLive(pass->generation))
                return self->finishPushPass(pass);
            // A failed fetch restores nothing; staging then fails and the retry waits.
            self->restoreMissingAttachments(pass, fetched ? *fetched : QHash<QString, CloudRecord>());
        });
}

// Continues to stageAttachments whether or not anything was restored. Records whose name is not a
// valid identifier, or which no note refers to any more, are skipped.
void SyncEngine::restoreMissingAttachments(const std::shared_ptr<PushPass> &pass,
                                           const QHash<QString, CloudRecord> &fetched)
{
    // The user may have changed notes during the fetch.
    pass->attachmentReferences = currentReferences(*m_services.store);
    for (const CloudRecord &record : fetched) {
        const std::optional<QUuid> id = Identifier::parse(record.recordName);
        const auto reference = id ? pass->attachmentReferences.constFind(*id)
                                  : pass->attachmentReferences.cend();
        if (reference == pass->attachmentReferences.cend())
            continue;
        if (restoreMissingLocalAttachment(record, *id, reference->fileExtension, pass->stagingFolder))
            qCInfo(lcSync).noquote() << QStringLiteral("Restored missing local attachment from the sync server: %1")
                                            .arg(Identifier::text(*id));
    }
    stageAttachments(pass);
}

// Puts a downloaded file back when it is still wanted and nothing has taken its place. The
// attachment must be dirty, referenced and not deleted, and the record must decode to the same ID
// and file extension, where case does not matter: "JPG" matches "jpg".
bool SyncEngine::restoreMissingLocalAttachment(const CloudRecord &record, const QUuid &id,
                                               const QString &fileExtension,
                                               const QString &stagingFolder)
{
    NoteStore &store = *m_services.store;
    const SyncBookkeeping &sync = store.syncBookkeeping();
    if (!sync.dirtyAttachmentIDs.contains(id) || !store.allReferencedAttachmentIDs().contains(id) ||
        sync.deletedAttachmentIDs.contains(id))
        return false;
    const std::optional<CloudAttachmentReference> decoded = NoteCloudCodec::decodeAttachment(record);
    // The file is looked for once more, because it may have appeared during the fetch and must not
    // be replaced by the server's copy.
    if (!decoded || decoded->attachmentID != id ||
        decoded->fileExtension.compare(fileExtension, Qt::CaseInsensitive) != 0 ||
        QFileInfo::exists(storedFilePath(store.paths().attachments, id, fileExtension)))
        return false;
    // A record that came without a file restores nothing.
    return decoded->localFile &&
           store.adoptCloudAttachment(id, fileExtension, decoded->localFile, stagingFolder);
}

// Turns each due attachment into a record with a staged file. A failure affects just that
// attachment, which gets a retry time and leaves the pass not fully synced, while the others go
// on.
void SyncEngine::stageAttachments(const std::shared_ptr<PushPass> &pass)
{
    const NoteStore &store = *m_services.store;
    // One that stopped being dirty meanwhile is neither sent nor retried.
    const QSet<QUuid> &dirty = store.syncBookkeeping().dirtyAttachmentIDs;
    // Taken once, so the attachments that fail in this pass share the same retry time.
    const Date retryAt =
        m_services.scheduler->clock().now().addingSeconds(attachmentRetrySeconds);
    QStringList names;
    for (const QUuid &id : std::as_const(pass->attachmentIDs)) {
        if (!dirty.contains(id))
            continue;
        const auto reference = pass->attachmentReferences.constFind(id);
        std::optional<StagedAttachment> staged;
        if (reference != pass->attachmentReferences.cend())
            staged = makeFileAttachmentRecord(id, reference->fileExtension, reference->noteID,
                                              store.paths().attachments, pass->stagingFolder);
        if (!staged) {
            m_attachmentRetryAfter.insert(id, retryAt);
            pass->notSynced = true;
            continue;
        }
        m_attachmentRetryAfter.remove(id);
        // Records which note, extension and file content were sent, for confirmedAttachmentUploads
        // to compare later. This and the name must be taken before the record is moved into the
        // pass.
        pass->uploadSnapshots.insert(id, {reference->noteID, reference->fileExtension, staged->fingerprint});
        names.append(staged->record.recordName);
        pass->records.append(std::move(staged->record));
    }
    // No attachment to look up, but notes, folders or deletions may still have to go out.
    if (names.isEmpty())
        return sendPushRecords(pass);
    // A file sent again is laid over the server's document (its bytes are not fetched).
    const QPointer<SyncEngine> self(this);
    m_services.database->fetchRecords(
        names, true, QString(), [self, pass](const CloudResult<QHash<QString, CloudRecord>> &existing) {
            if (!self)
                return pass->done();
            if (!self->isLive(pass->generation))
                return self->finishPushPass(pass);
            if (!existing) {
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Could not safely prefetch attachment records before push: %1")
                           .arg(existing.error().message);
                pass->notSynced = true;
                pass->retryError = existing.error();
                return self->finishPushPass(pass);
            }
            // Adds to the note and folder records from the first prefetch, which the rebase still
            // needs.
            pass->existing.insert(*existing);
            self->sendPushRecords(pass);
        });
}

// Last stop before saving. A pass without records, such as one with deletions alone, skips the
// rebase and the local save and goes on with nothing to slice.
void SyncEngine::sendPushRecords(const std::shared_ptr<PushPass> &pass)
{
    if (pass->records.isEmpty())
        return saveRecordSlices(pass);
    // The rebase can change folders in the store, so it comes before prepareForCloudSave.
    pass->records = rebaseRecordsOntoExisting(*pass);
    afterNotesWrite([this, pass] {
        // Waiting for the note writes takes time, so the generation is checked again before the
        // server is told anything.
        if (!isLive(pass->generation))
            return finishPushPass(pass);
        // What the server is told must already be safe here.
        if (!m_services.store->prepareForCloudSave()) {
            pass->notSynced = true;
            return finishPushPass(pass);
        }
        saveRecordSlices(pass);
    });
}

void SyncEngine::saveRecordSlices(const std::shared_ptr<PushPass> &pass)
{
    pass->slices = RecordSaveBatches::recordSaveBatches(pass->records);
    saveNextSlice(pass);
}

// Returns the records to send, which may be fewer than came in. A name the server does not hold
// passes unchanged. With a new note, a folder for which the server's version wins and an
// attachment already on the server, the result has two records: the note as it is and the
// attachment rebased.
QList<CloudRecord> SyncEngine::rebaseRecordsOntoExisting(PushPass &pass)
{
    NoteStore &store = *m_services.store;
    QList<CloudRecord> records;
    for (const CloudRecord &record : std::as_const(pass.records)) {
        const auto existing = pass.existing.constFind(record.recordName);
        if (existing == pass.existing.cend()) {
            records.append(record);
            continue;
        }
        if (record.recordType == QLatin1StringView(SyncRecordTypes::folder)) {
            const std::optional<NoteFolder> cloud = NoteCloudCodec::decodeFolder(*existing);
            // Matched by the decoded ID, so a folder that cannot be decoded, or that decodes to
            // one not pushed here, is held back instead of being overwritten.
            const auto pushed = cloud ? pass.pushedFolders.constFind(cloud->id) : pass.pushedFolders.cend();
            if (pushed == pass.pushedFolders.cend()) {
                pass.notSynced = true;
                continue;
            }
            loadNoteBaselines();
            m_knownCloudFolderIDs.insert(cloud->id);
            // Newer wins; the server's folder, taken over here, stays where it is.
            if (!store.resolveFolderConflict(*pushed, *cloud))
                continue;
        }
        std::optional<CloudRecord> rebased = RecordRebase::rebasedRecord(*existing, record);
        // Dropped from this pass without stopping the rest; notSynced keeps the pass from counting
        // as complete.
        if (!rebased) {
            qCCritical(lcSync).noquote()
                << QStringLiteral("Refusing to replace cloud record %1 because its identity or type is unexpected")
                       .arg(record.recordName);
            pass.notSynced = true;
            continue;
        }
        records.append(std::move(*rebased));
    }
    return records;
}

// Picks the attachments whose upload can be acknowledged. It judges them by the saved names, the
// snapshots taken at staging and references collected anew, since a note or its file may have
// changed during the upload. IDs that do not pass are simply left out of the result.
QSet<QUuid> SyncEngine::confirmedAttachmentUploads(const PushPass &pass) const
{
    const NoteStore &store = *m_services.store;
    // The lookup of extensions on disk covers the attachments staged in this pass, unlike
    // currentReferences, which starts from the legacy sidecar IDs.
    QSet<QUuid> snapshotIDs;
    for (auto snapshot = pass.uploadSnapshots.cbegin(); snapshot != pass.uploadSnapshots.cend(); ++snapshot)
        snapshotIDs.insert(snapshot.key());
    const AttachmentReferenceMap current = collectAttachmentReferences(
        store.notes(), store.attachmentFileExtensionsOnDisk(snapshotIDs));
    QSet<QUuid> confirmed;
    for (const QUuid &id : std::as_const(pass.attachmentIDs))
        if (isAttachmentUploadConfirmed(id, pass.savedNames, pass.uploadSnapshots, current,
                                        store.paths().attachments))
            confirmed.insert(id);
    return confirmed;
}
