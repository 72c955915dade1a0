/*
 * Carries out note deletions that arrived from the cloud. applyCloudDeletions first decides for
 * each affected note whether it stays, leaves a conflict copy or simply goes, and stages notes for
 * Recently Deleted while their content is still at hand. Only then do the removed notes leave the
 * list, followed by their files, sync marks, search entries and keys where nothing needs them any
 * more. Notes that stay are marked for upload again, and the removed ones are returned.
 */
#include "store/NoteStore.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/StoreLinks.h"
#include "store/attachments/NoteAttachments.h"
#include "store/cloud/FetchedChangeServices.h"

#include <QtCore/QScopedValueRollback>
#include <cmath>

namespace {

// Dates closer than this are the same version for sync.
constexpr double syncDateTolerance = 0.001;

// The distance counts in both directions, so a date before the baseline is an edit too. A gap of
// 0.0005 seconds is the same version; one of 2 seconds is an edit.
bool editedSince(Date modifiedAt, Date baseline)
{
    return std::abs(modifiedAt.secondsSince(baseline)) > syncDateTolerance;
}

} // namespace

// Both lists are read, so an identifier can come out twice; the caller here collects them in a
// set.
QList<QUuid> NoteStore::lockedSidecarAttachmentIDs(const NoteRecord &record)
{
    QList<QUuid> ids = record.lockedAttachmentSidecarIDs.value_or(QList<QUuid>());
    for (const LockedAttachmentSidecarReference &reference :
         record.lockedAttachmentSidecarReferences.value_or(
             QList<LockedAttachmentSidecarReference>()))
        ids.append(reference.id);
    return ids;
}

namespace {

// A locked note open on this machine goes to Recently Deleted sealed, when its key is at hand;
// otherwise it goes as it is.
NoteRecord sealedForRecovery(NoteRecord record, NoteCrypto *crypto)
{
    if (!record.isLocked || !record.bodyHoldsPlaintext() || !crypto)
        return record;
    const std::optional<QByteArray> key = crypto->cachedKey(record.id);
    if (!key)
        return record;
    const auto sealed = LockedNoteSealing::sealPayloadIfChanged(
        *crypto, LockedNotePayload::fromNote(record), record.encryptedPayload, *key, record.id);
    if (!sealed)
        return record;
    record.encryptedPayload = *sealed;
    // The sidecar lists are asked of the record while its body is still readable, so
    // markBodySealed has to come last.
    record.lockedAttachmentSidecarIDs = record.attachmentSidecarIDs();
    record.lockedAttachmentSidecarReferences = record.attachmentSidecarReferences();
    record.markBodySealed();
    return record;
}

} // namespace

QSet<QUuid> NoteStore::applyCloudDeletions(const QSet<QUuid> &noteIDs,
                                           const QHash<QUuid, Date> &baselines,
                                           bool clearPendingDeletions,
                                           FetchedChangeServices &services)
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    // The victims are copied out because m_notes changes further down while they are still needed.
    // Identifiers without a note here drop out at this point.
    QList<NoteRecord> victims;
    for (const NoteRecord &note : std::as_const(m_notes)) {
        if (noteIDs.contains(note.id))
            victims.append(note);
    }

    QSet<QUuid> kept;
    QSet<QUuid> removed;
    QSet<QUuid> preserved;
    QSet<QUuid> conflictCopies;
    for (const NoteRecord &victim : std::as_const(victims)) {
        const auto baseline = baselines.constFind(victim.id);
        // Without a baseline nobody can tell whether the note was edited here, so it stays and is
        // marked for upload.
        if (baseline == baselines.cend()) {
            keepNoteAgainstCloudDeletion(victim, kept);
            continue;
        }
        // A note modified 5 seconds after its baseline holds work the cloud never had. It goes
        // only once a copy exists, and is then in both preserved and removed; without a copy the
        // note itself stays.
        if (editedSince(victim.modifiedAt, *baseline)) {
            const std::optional<QUuid> copy = preserveConflictCopy(materializedRecord(victim));
            if (!copy) {
                keepNoteAgainstCloudDeletion(victim, kept);
                continue;
            }
            conflictCopies.insert(*copy);
            preserved.insert(victim.id);
        }
        removed.insert(victim.id);
    }

    QSet<QUuid> staged;
    // One time for the whole batch, so notes deleted together carry the same deletion date.
    const Date deletedAt = now();
    // The same rule as a deletion here: a note that holds nothing leaves no copy.
    const QList<FloatingImage> defaultImages =
        defaultFloatingImagesFromJson(m_preferences.defaultFloatingImages);
    for (const NoteRecord &victim : std::as_const(victims)) {
        // A preserved note already lives on in its conflict copy and needs no entry in Recently
        // Deleted.
        if (!removed.contains(victim.id) || preserved.contains(victim.id) ||
            victim.holdsNothingToKeep(defaultImages))
            continue;
        const auto stagedNote = services.stageDeletedNote(
            sealedForRecovery(materializedRecord(victim), m_env.crypto), deletedAt);
        if (stagedNote) {
            staged.insert(victim.id);
            continue;
        }
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Could not stage cloud-deleted note %1 for recovery: %2")
                   .arg(Identifier::text(victim.id), stagedNote.error());
    }
    if (!staged.isEmpty())
        readRecentlyDeletedReferences();

    // Files of a staged note stay: its Recently Deleted entry refers to them.
    QList<NoteAttachments::File> unstagedFiles;
    // This covers all removed notes and serves to clear upload marks, whereas unstagedFiles lists
    // only what may leave the disk.
    QSet<QUuid> removedAttachmentIDs;
    for (const NoteRecord &victim : std::as_const(victims)) {
        if (!removed.contains(victim.id))
            continue;
        const QList<NoteAttachments::File> files = NoteAttachments::files(victim);
        for (const NoteAttachments::File &file : files)
            removedAttachmentIDs.insert(file.id);
        for (const QUuid &id : lockedSidecarAttachmentIDs(victim))
            removedAttachmentIDs.insert(id);
        if (!staged.contains(victim.id))
            unstagedFiles.append(files);
    }

    if (!removed.isEmpty()) {
        QList<NoteRecord> remaining = m_notes;
        remaining.removeIf([&](const NoteRecord &note) { return removed.contains(note.id); });
        // The signal follows setNotes, so a listener that reacts at once no longer finds the notes
        // in the list.
        setNotes(std::move(remaining));
        Q_EMIT notesDeletedFromCloud(removed);
    }

    // Gathered after the notes have left the list, since their own references would otherwise
    // protect their files. A file that a conflict copy or another note shares is still found here
    // and stays.
    const QSet<QUuid> referenced = allReferencedAttachmentIDs();
    for (const NoteAttachments::File &file : std::as_const(unstagedFiles)) {
        if (!referenced.contains(file.id))
            removeAttachmentFile(file.id, file.fileExtension);
    }

    m_sync.dirtyNoteIDs.subtract(removed);
    if (clearPendingDeletions)
        setDeletedNoteIDs(m_sync.deletedNoteIDs - removed);
    // An attachment used by a removed note and also by a remaining one, such as a conflict copy,
    // keeps its upload mark.
    for (const NoteRecord &note : std::as_const(m_notes))
        removedAttachmentIDs.subtract(attachmentIDsOfNote(note));
    m_sync.dirtyAttachmentIDs.subtract(removedAttachmentIDs);

    for (const QUuid &id : std::as_const(removed)) {
        m_sync.spotlightDirtyNoteIDs.remove(id);
        // A pending write is withdrawn as the deletion is noted, so the sidecar of a removed note
        // is not written again.
        m_sync.rtfdSidecarDirtyIDs.remove(id);
        m_sync.rtfdSidecarDeletedIDs.insert(id);
        m_redactionScanCache.remove(id);
    }
    // Only a locked note has a key; a staged one or the original of a copy keeps it for a
    // restore.
    for (const NoteRecord &victim : std::as_const(victims)) {
        if (victim.isLocked && removed.contains(victim.id) && !staged.contains(victim.id) &&
            !preserved.contains(victim.id) && m_env.crypto)
            m_env.crypto->deleteKeyLater(victim.id);
    }
    if (!removed.isEmpty())
        m_env.searchIndex->deleteItems(QList<QUuid>(removed.cbegin(), removed.cend()));

    // When none of the identifiers matched a note here, nothing is written. The copies' rich text
    // is dropped only after the save has had its chance to store it.
    if (!removed.isEmpty() || !kept.isEmpty()) {
        saveNotesNow();
        dropInMemoryRichText(conflictCopies, /*includingOpenNotes=*/false);
    }
    updateSuddenTermination();
    return removed;
}
