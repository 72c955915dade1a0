#include "store/NoteStore.h"

#include <QtCore/QFile>
#include <QtCore/QScopedValueRollback>

void NoteStore::cancelDeletionOfReferencedAttachments()
{
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs - allReferencedAttachmentIDs());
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

void NoteStore::markForCloudUpload(const QSet<QUuid> &noteIDs)
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    for (const NoteRecord &note : std::as_const(m_notes))
        if (noteIDs.contains(note.id)) {
            m_sync.dirtyNoteIDs.insert(note.id);
            m_sync.dirtyAttachmentIDs.unite(attachmentIDsOfNote(note));
        }
    for (const NoteFolder &folder : m_preferences.folders)
        m_sync.dirtyFolderIDs.insert(folder.id);
    m_sync.dirtyPreferences = true;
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
