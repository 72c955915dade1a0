/*
 * Decides which attachment files may leave the disk and removes them through AttachmentFiles.
 * attachmentReferences gathers the protected identifiers and whether they can be relied on, and
 * the removing methods pass that on. It is worked out anew at each call from the notes, the
 * preferences, Recently Deleted, the purge queue and the pending cloud work, so callers must bring
 * those up to date before they ask. The remaining methods report on storage and find attachments
 * whose file is absent.
 */
#include "store/NoteStore.h"

#include "model/note/NoteCrypto.h"
#include "store/attachments/AttachmentNames.h"
#include "store/attachments/NoteAttachments.h"
#include "store/deleted/DeletedNoteEntry.h"

QString NoteStore::sanitizedFileExtension(QStringView extension)
{
    // The leading "::" picks the free function; without it the method would call itself without
    // end.
    return ::sanitizedFileExtension(extension);
}

QSet<QUuid> NoteStore::allReferencedAttachmentIDs() const
{
    return NoteAttachments::referencedIDs(m_notes, m_preferences, m_recentlyDeletedAttachmentIDs);
}

bool NoteStore::attachmentReferencesAreOpaque() const
{
    return NoteAttachments::referencesAreOpaque(m_notes,
                                                m_hasOpaqueRecentlyDeletedAttachmentReferences);
}

bool NoteStore::pendingCloudWorkIsSettled() const
{
    // Deletions not yet on disk may still name files that a pending upload needs.
    return !m_cloudPendingDeletesReadFailed && !m_cloudPendingDeletesNeedSave &&
           !m_cloudPendingDeletesSaveFailed;
}

AttachmentReferences NoteStore::attachmentReferences() const
{
    AttachmentReferences references;
    // Unclaimed cloud files arrived before their note, so no note refers to them yet and they have
    // to be added here.
    references.protectedIDs = allReferencedAttachmentIDs() + m_unclaimedCloudAttachmentIDs;
    // A queued file stays protected until purgeDeferredAttachments takes its entry out of the
    // queue.
    for (auto it = m_attachmentPurgeQueue.pending.cbegin();
         it != m_attachmentPurgeQueue.pending.cend(); ++it)
        references.protectedIDs.insert(it.key());
    references.complete =
        !m_savesSuspended && !m_attachmentOwnershipIsUncertain && !attachmentReferencesAreOpaque();
    // This is stricter than complete: when the references are fully known but a cloud deletion is
    // still unsaved, complete is true and removalAllowed is false.
    references.removalAllowed = references.complete && pendingCloudWorkIsSettled();
    return references;
}

int NoteStore::sweepOrphanAttachments()
{
    // The pending work is read again first: unclaimed cloud files it lists are protected.
    if (!attachmentReferences().complete || !loadPendingCloudDeletes())
        return 0;
    // Asked a second time because loading the pending work can change both the unclaimed files and
    // whether that work is settled. The first call only spares the load when the references are
    // incomplete.
    const AttachmentReferences references = attachmentReferences();
    if (!references.removalAllowed)
        return 0;
    return AttachmentFiles(m_paths.attachments, *m_trash).sweepOrphans(references);
}

void NoteStore::removeAttachmentFile(const QUuid &id, const QString &fileExtension)
{
    AttachmentFiles(m_paths.attachments, *m_trash)
        .removeFile(id, fileExtension, attachmentReferences());
}

void NoteStore::removeAttachmentFilesWithIDPrefix(const QUuid &id)
{
    AttachmentFiles(m_paths.attachments, *m_trash)
        .removeFilesWithIDPrefix(id, attachmentReferences());
}

void NoteStore::purgeDeferredAttachments(const std::optional<QUuid> &noteID)
{
    // Taken first: while listed, a file counts as referenced and would be kept.
    const QHash<QUuid, AttachmentPurgeQueue::Entry> pending = m_attachmentPurgeQueue.take(noteID);
    // Removing an object made its file a pending cloud deletion: that record reaches the disk
    // before the file may go.
    if (!pending.isEmpty() && m_cloudPendingDeletesNeedSave)
        savePendingCloudDeletes();
    const QSet<QUuid> referenced = allReferencedAttachmentIDs();
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        // Another note or Recently Deleted may still use a file that was queued. Such a file
        // stays, and its entry is not put back in the queue.
        if (!referenced.contains(it.key()))
            removeAttachmentFile(it.key(), it->fileExtension);
    }
}

void NoteStore::purgeFilesOfDeletedEntry(const DeletedNoteEntry &entry)
{
    AttachmentFiles files(m_paths.attachments, *m_trash);
    // One set of references serves all the assets. While m_recentlyDeletedAttachmentIDs still
    // lists this entry's files they count as protected, so it has to be refreshed before this
    // call.
    const AttachmentReferences references = attachmentReferences();
    for (const DeletedAssetReference &asset : entry.assets) {
        if (asset.fileExtension)
            files.removeFile(asset.id, *asset.fileExtension, references);
        else
            files.removeFilesWithIDPrefix(asset.id, references);
    }
    // The sidecar and the key belong to the note's identifier, so a live note with the same one,
    // such as a restored note, still needs them.
    if (!noteExists(entry.id)) {
        removeRTFDSidecar(entry.id);
        if (entry.isLocked && m_env.crypto)
            m_env.crypto->deleteKeyLater(entry.id);
    }
    if (entry.hasOpaqueAttachmentReferences)
        sweepOrphanAttachments();
}

AttachmentStorageSummary NoteStore::attachmentStorageSummary() const
{
    return AttachmentFiles(m_paths.attachments, *m_trash).storageSummary(attachmentReferences());
}

AttachmentSweepFigures NoteStore::sweepableAttachments() const
{
    return AttachmentFiles(m_paths.attachments, *m_trash).sweepable(attachmentReferences());
}

void NoteStore::markMissingAttachmentFilesDirty(const QSet<QUuid> &noteIDs)
{
    m_sync.dirtyAttachmentIDs.unite(missingAttachmentFiles(noteIDs));
}

QSet<QUuid> NoteStore::missingAttachmentFiles(const QSet<QUuid> &noteIDs) const
{
    QSet<QUuid> missing;
    if (noteIDs.isEmpty())
        return missing;
    const AttachmentFiles files(m_paths.attachments, *m_trash);
    auto markWhenMissing = [&](const QUuid &id, const QString &extension) {
        if (!files.fileExists(id, extension))
            missing.insert(id);
    };
    for (const NoteRecord &note : std::as_const(m_notes)) {
        if (!noteIDs.contains(note.id))
            continue;
        for (const auto &chip : note.fileAttachments)
            markWhenMissing(chip.id, chip.fileExtension);
        for (const auto &file : note.floatingFileAttachments)
            markWhenMissing(file.id, file.fileExtension);
        for (const auto &image : note.floatingImages) {
            // An image that carries its data in the record needs no file, so a missing one is no
            // gap.
            if (!image.data)
                markWhenMissing(image.id, image.fileExtension);
        }
        for (const auto &video : note.floatingVideos)
            markWhenMissing(video.id, video.fileExtension);
        if (note.isLocked) {
            // A locked note's sidecar references are checked in addition to the lists above; an
            // identifier met twice enters the set once.
            for (const auto &reference : note.lockedAttachmentSidecarReferences.value_or(
                     QList<LockedAttachmentSidecarReference>()))
                markWhenMissing(reference.id, reference.fileExtension);
        }
    }
    return missing;
}

QHash<QUuid, QString> NoteStore::attachmentFileExtensionsOnDisk(const QSet<QUuid> &ids) const
{
    return AttachmentFiles(m_paths.attachments, *m_trash).extensionsOnDisk(ids);
}
