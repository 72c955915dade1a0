/*
 * Moves a note's body between its clear and cleared states and keeps the stored lists of
 * attachment files in step with it. Restoring, clearing and the plaintext test walk the same
 * LockedBodyField::all() table, so a body field left out of it would be neither restored, cleared
 * nor noticed. Nothing here encrypts: markBodySealed() only updates lists and flags and then
 * empties the fields, so a locked note needs its encryptedPayload filled beforehand or the body is
 * lost.
 */
#include "model/note/record/NoteRecord.h"

#include "model/note/LockedNotePayload.h"

namespace {

template<class Attachment>
void addReferences(QHash<QUuid, LockedAttachmentSidecarReference> &byID,
                   const QList<Attachment> &attachments)
{
    for (const Attachment &attachment : attachments)
        byID.insert(attachment.id, {attachment.id, attachment.fileExtension});
}

QList<LockedAttachmentSidecarReference>
sortedReferences(const QHash<QUuid, LockedAttachmentSidecarReference> &byID)
{
    QList<LockedAttachmentSidecarReference> references(byID.cbegin(), byID.cend());
    sortSidecarReferencesByID(references);
    return references;
}

} // namespace

bool NoteRecord::bodyHoldsPlaintext() const
{
    // An opened note counts as clear even when its fields are all empty.
    if (isBodyUnsealed)
        return true;
    for (const LockedBodyField &field : LockedBodyField::all())
        if (field.isPopulated(*this))
            return true;
    return false;
}

QList<LockedAttachmentSidecarReference> NoteRecord::attachmentSidecarReferences() const
{
    // An identifier in several lists takes the extension of the last one walked.
    QHash<QUuid, LockedAttachmentSidecarReference> byID;
    addReferences(byID, fileAttachments);
    addReferences(byID, floatingFileAttachments);
    addReferences(byID, floatingImages);
    addReferences(byID, floatingVideos);
    return sortedReferences(byID);
}

QList<QUuid> NoteRecord::attachmentSidecarIDs() const
{
    QList<QUuid> ids;
    for (const LockedAttachmentSidecarReference &reference : attachmentSidecarReferences())
        ids.append(reference.id);
    return ids;
}

void NoteRecord::restoreBody(const LockedNotePayload &payload)
{
    for (const LockedBodyField &field : LockedBodyField::all())
        field.restore(*this, payload);
    // Stays false for an unlocked note, whose clear body is its normal state.
    isBodyUnsealed = isLocked;
    // Read from the fields just restored, so the loop must run first; the old lists are replaced,
    // not merged.
    lockedAttachmentSidecarReferences = attachmentSidecarReferences();
    lockedAttachmentSidecarIDs = attachmentSidecarIDs();
}

void NoteRecord::markBodySealed()
{
    isBodyUnsealed = false;
    if (isLocked) {
        // Files of attachments removed from the body stay listed: the sealed body of an
        // earlier state may still name them.
        QSet<QUuid> idSet;
        QList<QUuid> ids;
        for (const QUuid &id :
             lockedAttachmentSidecarIDs.value_or(QList<QUuid>()) + attachmentSidecarIDs()) {
            // Stored A, B and a body with B, C give A, B, C once each.
            if (!idSet.contains(id)) {
                idSet.insert(id);
                ids.append(id);
            }
        }
        sortUUIDsByText(ids);
        lockedAttachmentSidecarIDs = ids;

        QHash<QUuid, LockedAttachmentSidecarReference> byID;
        for (const auto &reference :
             lockedAttachmentSidecarReferences.value_or(QList<LockedAttachmentSidecarReference>()))
            byID.insert(reference.id, reference);
        // Inserted after the stored references so that, for an identifier in both, the current
        // body's extension wins.
        for (const auto &reference : attachmentSidecarReferences())
            byID.insert(reference.id, reference);
        lockedAttachmentSidecarReferences = sortedReferences(byID);
    } else {
        lockedAttachmentSidecarIDs.reset();
        lockedAttachmentSidecarReferences.reset();
    }
    // Has to come last, because the merging above reads the attachments out of the body.
    clearBody();
}

void NoteRecord::clearBody()
{
    for (const LockedBodyField &field : LockedBodyField::all())
        field.clear(*this);
}
