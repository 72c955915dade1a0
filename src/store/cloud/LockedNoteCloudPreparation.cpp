/*
 * Completes the attachment lists of locked notes for upload, as a whole batch or not at all.
 * Preparations are indexed by note and checked against the locked records, then each locked record
 * gets its merged references and identifiers. The work is done on a copy, so a refusal leaves the
 * caller's records as they were.
 */
#include "store/cloud/LockedNoteCloudPreparation.h"

#include <QtCore/QHash>

namespace {

// The references of the preparation, then the record's own, then those of its visible
// attachments: a later source wins for the same identifier.
QList<LockedAttachmentSidecarReference>
mergedReferences(const LockedNoteCloudPreparation &preparation, const NoteRecord &record)
{
    QHash<QUuid, LockedAttachmentSidecarReference> byID;
    const auto add = [&byID](const QList<LockedAttachmentSidecarReference> &references) {
        for (const LockedAttachmentSidecarReference &reference : references)
            byID.insert(reference.id, reference);
    };
    add(preparation.sidecarReferences);
    add(record.lockedAttachmentSidecarReferences.value_or(
        QList<LockedAttachmentSidecarReference>()));
    add(record.attachmentSidecarReferences());
    QList<LockedAttachmentSidecarReference> references(byID.cbegin(), byID.cend());
    // Hash order is arbitrary; without sorting, equal lists could compare as different and mark
    // the upload as changed.
    sortSidecarReferencesByID(references);
    return references;
}

QList<QUuid> mergedIDs(const NoteRecord &record,
                       const QList<LockedAttachmentSidecarReference> &references)
{
    // Recorded identifiers stay even when no reference names them, so this list can be longer than
    // the references.
    const QList<QUuid> recorded = record.lockedAttachmentSidecarIDs.value_or(QList<QUuid>());
    QSet<QUuid> unique(recorded.cbegin(), recorded.cend());
    for (const LockedAttachmentSidecarReference &reference : references)
        unique.insert(reference.id);
    QList<QUuid> ids(unique.cbegin(), unique.cend());
    sortUUIDsByText(ids);
    return ids;
}

} // namespace

std::optional<LockedNoteCloudUpload>
applyingLockedNoteCloudPreparations(const QList<LockedNoteCloudPreparation> &preparations,
                                    const QList<NoteRecord> &records)
{
    QHash<QUuid, const LockedNoteCloudPreparation *> byNote;
    for (const LockedNoteCloudPreparation &preparation : preparations)
        byNote.insert(preparation.noteID, &preparation);
    // A repeated note overwrites its earlier entry, so a smaller index reveals duplicates: three
    // preparations for two notes give 2 against 3.
    if (byNote.size() != preparations.size())
        return std::nullopt;

    LockedNoteCloudUpload upload;
    for (const NoteRecord &record : records) {
        if (record.isLocked)
            upload.lockedNoteIDs.insert(record.id);
    }
    // The sets must be equal in both directions; the lookup below dereferences its pointer on the
    // strength of this.
    if (upload.lockedNoteIDs != QSet<QUuid>(byNote.keyBegin(), byNote.keyEnd()))
        return std::nullopt;

    upload.notes = records;
    for (NoteRecord &record : upload.notes) {
        if (!record.isLocked)
            continue;
        const LockedNoteCloudPreparation &preparation = *byNote.value(record.id);
        if (record.encryptedPayload != preparation.encryptedPayload)
            return std::nullopt;
        const QList<LockedAttachmentSidecarReference> references =
            mergedReferences(preparation, record);
        const QList<QUuid> ids = mergedIDs(record, references);
        // Collected before the check for changes, so the attachments of notes already complete are
        // reported too.
        upload.sidecarAttachmentIDs.unite(QSet<QUuid>(ids.cbegin(), ids.cend()));
        // An absent list is not equal to an empty one, so a locked note without lists gets empty
        // ones and counts as changed.
        if (record.lockedAttachmentSidecarIDs == ids &&
            record.lockedAttachmentSidecarReferences == references)
            continue;
        record.lockedAttachmentSidecarIDs = ids;
        record.lockedAttachmentSidecarReferences = references;
        upload.changed = true;
    }
    return upload;
}
