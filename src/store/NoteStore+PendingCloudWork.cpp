/*
 * Cloud deletions and attachment uploads that have not gone through yet are kept in a file, so
 * they outlast a restart. Loading merges that file into the sets in memory and then saves the
 * result, while saving first makes sure the file has been read. The two call each other, and the
 * read flags keep that from looping: each outcome of a read sets a flag that lets the next save
 * write or makes it stop. A failed write is retried later through the scheduler.
 */
#include "store/NoteStore.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/StoreLinks.h"
#include "store/cloud/CloudPendingWork.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>

namespace {

QSet<QUuid> toSet(const QList<QUuid> &ids)
{
    return QSet<QUuid>(ids.cbegin(), ids.cend());
}

} // namespace

void NoteStore::savePendingCloudDeletes()
{
    if (m_savesSuspended)
        return;
    if (m_cloudPendingDeletesReadFailed) {
        // An unreadable file still holds deletions that memory lacks: never replace it.
        updateSuddenTermination();
        return;
    }
    if (!m_cloudPendingWorkWasRead) {
        // Writing before the file was read would drop the deletions it holds (those archived
        // for other accounts above all); the read merges them and writes.
        loadPendingCloudDeletes();
        return;
    }
    CloudPendingWork work;
    // A QSet has no fixed order, so the identifiers are sorted to make equal work encode to the
    // same lists.
    work.notes = CloudPendingWork::sorted(m_sync.deletedNoteIDs);
    work.attachments = CloudPendingWork::sorted(m_sync.deletedAttachmentIDs);
    work.folders = CloudPendingWork::sorted(m_sync.deletedFolderIDs);
    work.attachmentUploads = CloudPendingWork::sorted(m_sync.dirtyAttachmentIDs);
    work.unclaimedAttachments = CloudPendingWork::sorted(m_unclaimedCloudAttachmentIDs);
    work.accountRecordName = m_cloudPendingAccountRecordName;
    work.archivedDeletions = m_archivedCloudDeletions;
    // Taken before the flags below are reset, as it decides whether this save has just settled
    // something and may start a push.
    const bool wasClean = pendingCloudWorkIsSettled();

    const QString path = m_paths.cloudPendingWork;
    // No work is no file.
    const StoreResult<void> written = m_cloudPendingWorkStored.save(
        work.isEmpty() ? QByteArray() : work.encode(),
        [&path](const QByteArray &bytes) -> StoreResult<void> {
            // Empty bytes stand for no work, so the file is removed instead. A file that is
            // already absent counts as success.
            if (!bytes.isEmpty())
                return StoreFiles::writeFileAtomically(path, bytes);
            QFile file(path);
            if (QFileInfo::exists(path) && !file.remove())
                return std::unexpected(
                    StoreError{StoreError::Code::WriteFailed, file.errorString()});
            return {};
        });

    if (!written) {
        // The work stays in memory and only the failure is recorded, so the retry writes whatever
        // is pending by then.
        m_cloudPendingDeletesSaveFailed = true;
        qCCritical(lcSaveLoad) << "Could not persist pending sync deletions:"
                               << privateHash(written.error().describe());
        scheduleCloudMetadataRetry();
        updateSuddenTermination();
        return;
    }
    m_cloudPendingDeletesSaveFailed = false;
    m_cloudPendingDeletesReadFailed = false;
    m_cloudPendingDeletesNeedSave = false;
    m_cloudMetadataRetryAttempt = 0;
    m_pendingCloudMetadataRetry.cancel();
    m_pendingCloudMetadataRetry = {};
    // A push follows only when unsettled work has just been stored, there is work left, sync is
    // running and it has local changes. During restorePendingCloudDeletes the suppression flag
    // rules it out.
    if (!m_suppressSyncPush && !wasClean && !work.isEmpty() && isCloudSyncStarted() &&
        m_env.cloudSync->hasPendingLocalChanges(now()))
        m_env.cloudSync->schedulePush(now());
    updateSuddenTermination();
}

bool NoteStore::restorePendingCloudDeletes()
{
    // Sync reads this before each fetch: writing it back is no edit to push.
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    return loadPendingCloudDeletes();
}

// Returns whether the pending work is settled, and false when the file exists but cannot be read
// or decoded.
bool NoteStore::loadPendingCloudDeletes()
{
    const QString path = m_paths.cloudPendingWork;
    if (!QFileInfo::exists(path)) {
        m_cloudPendingWorkStored.remember(QByteArray());
        m_cloudPendingDeletesReadFailed = false;
        // Set before the save below, which would otherwise call back into this method.
        m_cloudPendingWorkWasRead = true;
        const bool deletionsOrUploads =
            !m_sync.deletedNoteIDs.isEmpty() || !m_sync.deletedAttachmentIDs.isEmpty() ||
            !m_sync.deletedFolderIDs.isEmpty() || !m_sync.dirtyAttachmentIDs.isEmpty();
        m_cloudPendingDeletesNeedSave =
            deletionsOrUploads || !m_unclaimedCloudAttachmentIDs.isEmpty();
        if (m_cloudPendingDeletesNeedSave)
            savePendingCloudDeletes();
        updateSuddenTermination();
        return pendingCloudWorkIsSettled();
    }

    const StoreResult<QByteArray> bytes = StoreFiles::readFile(path);
    const JsonResult<CloudPendingWork> decoded =
        bytes ? CloudPendingWork::decode(*bytes)
              : std::unexpected(JsonError{{}, bytes.error().describe()});
    if (!decoded) {
        // The stored bytes are unknown now, and the failure flag makes later saves leave the file
        // alone until a read succeeds.
        m_cloudPendingWorkStored.forget();
        m_cloudPendingDeletesReadFailed = true;
        updateSuddenTermination();
        qCCritical(lcSaveLoad) << "Could not read pending sync deletions; sync must remain paused";
        return false;
    }

    const CloudPendingWork &work = *decoded;
    m_cloudPendingWorkStored.remember(*bytes);
    m_cloudPendingDeletesReadFailed = false;
    m_cloudPendingWorkWasRead = true;
    // The account name and the archived deletions are taken from the file as they are, whereas the
    // identifier sets are united with what memory already holds.
    m_cloudPendingAccountRecordName = work.accountRecordName;
    m_archivedCloudDeletions = work.archivedDeletions;
    m_unclaimedCloudAttachmentIDs.unite(toSet(work.unclaimedAttachments));
    m_cloudPendingDeletesNeedSave = true;

    // A note or folder that exists again, or an attachment still in use, is not deleted in
    // the cloud.
    QSet<QUuid> notes = toSet(work.notes);
    for (const NoteRecord &note : std::as_const(m_notes))
        notes.remove(note.id);
    setDeletedNoteIDs(m_sync.deletedNoteIDs + notes);
    const QSet<QUuid> referenced = allReferencedAttachmentIDs();
    // With attachments {A, B} in the file and B still used by a note, only A is added to the
    // deletions. Uploads are filtered the other way round below: only those still referenced are
    // kept.
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs + (toSet(work.attachments) - referenced));
    QSet<QUuid> folders = toSet(work.folders);
    for (const NoteFolder &folder : std::as_const(m_preferences.folders))
        folders.remove(folder.id);
    setDeletedFolderIDs(m_sync.deletedFolderIDs + folders);
    m_sync.dirtyAttachmentIDs.unite(toSet(work.attachmentUploads) & referenced);

    savePendingCloudDeletes();
    updateSuddenTermination();
    return pendingCloudWorkIsSettled();
}

void NoteStore::scheduleCloudMetadataRetry()
{
    // One retry at a time: a further failure while one is pending neither adds another nor raises
    // the attempt count.
    if (m_savesSuspended || m_pendingCloudMetadataRetry.isPending())
        return;
    // The delay comes from the count before it is raised, so the first retry uses attempt 0. A
    // successful save sets the count back to 0.
    const int delay = CloudPendingWork::retryDelaySeconds(m_cloudMetadataRetryAttempt);
    ++m_cloudMetadataRetryAttempt;
    m_pendingCloudMetadataRetry = m_env.scheduler->schedule(Clock::seconds(delay), this, [this] {
        // The handle is cleared first, so that a save failing again can schedule the next retry.
        m_pendingCloudMetadataRetry = {};
        savePendingCloudDeletes();
    });
}
