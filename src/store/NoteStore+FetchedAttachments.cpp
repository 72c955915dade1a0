/*
 * Brings attachment files from the cloud into the local folder and removes those deleted there.
 * adoptCloudAttachment returns true when the download needs no more work, even if nothing was
 * copied, and false when it could not be settled. A file may arrive before its note, so
 * m_unclaimedCloudAttachmentIDs records it until a note refers to it.
 */
#include "store/NoteStore.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/StoreAlerts.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/cloud/FetchedAttachmentFile.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>

bool NoteStore::adoptCloudAttachment(const QUuid &id, const QString &fileExtension,
                                     const std::optional<QString> &downloadedFile,
                                     const QString &stagingFolder)
{
    // Deleted here and not yet in the cloud: the download is not wanted.
    if (m_sync.deletedAttachmentIDs.contains(id))
        return true;
    if (!downloadedFile)
        return false;
    if (!FetchedAttachmentFile::check(*downloadedFile, stagingFolder, fileExtension)) {
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Rejected oversized or unreadable cloud attachment %1")
                   .arg(Identifier::text(id));
        return false;
    }
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    const QString destination = AttachmentFolder(m_paths.attachments).filePath(id, fileExtension);

    // The claim is saved before the file is copied. If the pending work can't be settled, the copy
    // is put off, so no file lies there without its record.
    if (!allReferencedAttachmentIDs().contains(id)) {
        // Its note has not arrived yet; until it does, the file must survive every sweep.
        m_unclaimedCloudAttachmentIDs.insert(id);
        m_cloudPendingDeletesNeedSave = true;
        savePendingCloudDeletes();
        if (!pendingCloudWorkIsSettled())
            return false;
    }
    // An upload of this machine's own file is pending: that file wins.
    if (m_sync.dirtyAttachmentIDs.contains(id) && QFileInfo::exists(destination))
        return true;
    const StoreResult<void> copied =
        StoreFiles::copyFileReplacingAtomically(*downloadedFile, destination);
    if (!copied) {
        postAlert(StoreAlerts::saveFailure(m_paths.dataFolder, copied.error().describe()));
        return false;
    }
    return true;
}

void NoteStore::removeCloudDeletedAttachment(const QUuid &id)
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    // An attachment deleted in the cloud no longer waits for a note.
    if (m_unclaimedCloudAttachmentIDs.remove(id)) {
        m_cloudPendingDeletesNeedSave = true;
        savePendingCloudDeletes();
    }
    // A note here still shows this attachment, so its file stays.
    if (allReferencedAttachmentIDs().contains(id))
        return;
    removeAttachmentFilesWithIDPrefix(id);
}
