#include "store/NoteStore.h"

#include "store/attachments/NoteAttachments.h"

#include <QtCore/QFile>
#include <QtCore/QScopedValueRollback>

void NoteStore::cancelDeletionOfReferencedAttachments()
{
    // Recently Deleted does not count: restoring a note sends its files again, while keeping
    // them would leave them on the server for ever once the entry is gone.
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs -
                            NoteAttachments::referencedIDs(m_notes, m_preferences, {}));
}

void NoteStore::acknowledgeCloudPush(const QSet<QUuid> &savedNoteIDs,
                                     const QSet<QUuid> &deletedNoteIDs,
                                     const QSet<QUuid> &savedAttachmentIDs,
                                     const QSet<QUuid> &deletedAttachmentIDs,
                                     const QSet<QUuid> &savedFolderIDs,
                                     const QSet<QUuid> &deletedFolderIDs)
{
    // The push that confirmed these decides what follows it.
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    m_sync.dirtyNoteIDs.subtract(savedNoteIDs);
    setDeletedNoteIDs(m_sync.deletedNoteIDs - deletedNoteIDs);
    m_sync.dirtyAttachmentIDs.subtract(savedAttachmentIDs);
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs - deletedAttachmentIDs);
    m_sync.dirtyFolderIDs.subtract(savedFolderIDs);
    setDeletedFolderIDs(m_sync.deletedFolderIDs - deletedFolderIDs);
    savePendingCloudDeletes();
}

void NoteStore::acknowledgeCloudPreferencesPush()
{
    m_sync.dirtyPreferences = false;
}

void NoteStore::markForCloudUpload(const QSet<QUuid> &noteIDs, const QSet<QUuid> &attachmentIDs,
                                   const QSet<QUuid> &folderIDs, bool preferences)
{
    m_sync.dirtyNoteIDs.unite(noteIDs);
    m_sync.dirtyAttachmentIDs.unite(attachmentIDs);
    m_sync.dirtyFolderIDs.unite(folderIDs);
    m_sync.dirtyPreferences = m_sync.dirtyPreferences || preferences;
}

void NoteStore::addPendingCloudNoteDeletions(const QSet<QUuid> &noteIDs)
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    if (!(noteIDs - m_sync.deletedNoteIDs).isEmpty()) {
        setDeletedNoteIDs(m_sync.deletedNoteIDs + noteIDs);
        m_cloudPendingDeletesNeedSave = true;
        updateSuddenTermination();
    }
    savePendingCloudDeletes();
}

void NoteStore::keepNoteAgainstCloudDeletion(const NoteRecord &record, QSet<QUuid> &keptIDs)
{
    keptIDs.insert(record.id);
    m_sync.dirtyNoteIDs.insert(record.id);
    QSet<QUuid> deleted = m_sync.deletedNoteIDs;
    deleted.remove(record.id);
    setDeletedNoteIDs(std::move(deleted));
    m_sync.dirtyAttachmentIDs.unite(attachmentIDsOfNote(record));
}

void NoteStore::removeFilesIfPresent(const QStringList &paths)
{
    // Best effort: a file that stays is only clutter, and the next path is still tried.
    for (const QString &path : paths) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
}
