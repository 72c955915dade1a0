/*
 * Prepared locked notes are taken over as a whole or not at all, then queued for upload together
 * with their sidecar attachments, whose pending deletions are withdrawn; true means the pending
 * saves were flushed as well.
 */
#include "store/NoteStore.h"

#include "store/cloud/LockedNoteCloudPreparation.h"

bool NoteStore::applyLockedNoteCloudPreparations(
    const QList<LockedNoteCloudPreparation> &preparations)
{
    if (m_savesSuspended)
        return false;
    std::optional<LockedNoteCloudUpload> upload =
        applyingLockedNoteCloudPreparations(preparations, m_notes);
    if (!upload)
        return false;
    if (upload->changed) {
        setNotes(std::move(upload->notes));
        scheduleNotesSave();
        updateSuddenTermination();
    }
    m_sync.dirtyNoteIDs.unite(upload->lockedNoteIDs);
    m_sync.dirtyAttachmentIDs.unite(upload->sidecarAttachmentIDs);
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs - upload->sidecarAttachmentIDs);
    return flushPendingSaves();
}
