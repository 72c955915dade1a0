/*
 * Copies whole notes and replaces a note's list of file attachments. duplicateNote makes the
 * attachment files first and hands the finished record to insertNote, so a failure leaves no note
 * behind. setFileAttachments compares the old and new lists by identifier to update the pending
 * uploads and deletions, then writes the new list through updateNote.
 */
#include "store/NoteStore.h"

#include "model/inline/FileAttachment.h"
#include "model/values/Logging.h"
#include "store/StoreAlerts.h"
#include "store/attachments/AttachmentFolder.h"

std::optional<NoteRecord> NoteStore::duplicateNote(const NoteRecord &source)
{
    if (refuseWriteIfReadOnly())
        return std::nullopt;
    QStringList createdFiles;
    AttachmentFolder folder(m_paths.attachments);
    std::expected<NoteRecord, NoteCopyError> copy =
        materializedRecord(source).duplicatedForStore(folder, createdFiles, *m_env.crypto);
    if (!copy) {
        // No half-made copy: every file made for it goes again.
        removeFilesIfPresent(createdFiles);
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("Could not duplicate note attachments: %1")
                   .arg(privateHash(copy.error().describe()));
        postAlert(StoreAlerts::saveFailure(m_paths.dataFolder, copy.error().describe()));
        return std::nullopt;
    }
    insertNote(*copy);
    // insertNote repairs the record before storing it, so the stored note is returned, not the
    // local copy.
    return noteByID(copy->id);
}

void NoteStore::setFileAttachments(const QUuid &id, const QList<FileAttachment> &attachments)
{
    const qsizetype position = positionOf(id);
    const QList<FileAttachment> old =
        position >= 0 ? m_notes.at(position).fileAttachments : QList<FileAttachment>();
    // The first chip of a repeated identifier counts.
    QHash<QUuid, const FileAttachment *> oldByID;
    for (const FileAttachment &chip : old)
        if (!oldByID.contains(chip.id))
            oldByID.insert(chip.id, &chip);
    QSet<QUuid> newIDs;
    QSet<QUuid> deleted = m_sync.deletedAttachmentIDs;
    // With A and B before and a changed A plus a new C now, A and C become dirty and B a pending
    // deletion. An unchanged chip is not uploaded again, but it is still taken off the deletions.
    for (const FileAttachment &chip : attachments) {
        if (newIDs.contains(chip.id))
            continue;
        newIDs.insert(chip.id);
        const auto before = oldByID.constFind(chip.id);
        if (before == oldByID.cend() || !(**before == chip))
            m_sync.dirtyAttachmentIDs.insert(chip.id);
        deleted.remove(chip.id);
    }
    for (const FileAttachment &chip : old) {
        if (newIDs.contains(chip.id))
            continue;
        m_sync.dirtyAttachmentIDs.remove(chip.id);
        deleted.insert(chip.id);
    }
    setDeletedAttachmentIDs(std::move(deleted));
    updateNote(id, true, [&](NoteRecord &record) { record.fileAttachments = attachments; });
}
