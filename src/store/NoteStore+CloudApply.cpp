/*
 * Merges fetched notes into the local list and gets the store ready for the cloud state to be
 * saved. applyFetchedNotes repairs each record, weighs it against a pending deletion here, then
 * adds it as new or lets classifyFetchedNote choose how it meets the local note. It returns the
 * notes for which the store now holds the fetched version. commitCloudApply comes after that: it
 * succeeds only when the notes and the pending cloud work are saved, and then tidies Recently
 * Deleted.
 */
#include "store/NoteStore.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "store/StoreLinks.h"
#include "store/cloud/FetchedNoteReminders.h"
#include "store/cloud/FetchedNoteRules.h"
#include "store/cloud/UntitledTitleClashes.h"

#include <QtCore/QScopedValueRollback>

using FetchedNoteRules::datesDiffer;

FetchedNoteVerdict NoteStore::classifyFetchedNote(const NoteRecord &local, const NoteRecord &remote,
                                                  std::optional<Date> baseline) const
{
    return FetchedNoteRules::classify(local, remote, baseline, *m_env.crypto);
}

QSet<QUuid> NoteStore::applyFetchedNotes(const QList<NoteRecord> &records,
                                         const QHash<QUuid, Date> &baselines)
{
    // The former value comes back at every return, so a nested guard, as in prepareForCloudSave,
    // does not switch pushing on again too early.
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    QSet<QUuid> taken;
    // Notes new here join the list once, after the loop: a copy of the list per note would
    // make a first pull of many notes slow down as it goes.
    QList<NoteRecord> added;
    added.reserve(records.size());
    for (const NoteRecord &fetched : records) {
        const NoteRecord remote = FetchedNoteRules::repairedFetchedNote(fetched);
        const QUuid id = remote.id;
        const std::optional<Date> baseline =
            baselines.contains(id) ? std::optional(baselines.value(id)) : std::nullopt;

        if (m_sync.deletedNoteIDs.contains(id)) {
            // The deletion here wins unless the note was edited elsewhere since this machine
            // last synced it.
            if (!baseline || !datesDiffer(remote.modifiedAt, *baseline))
                continue;
            QSet<QUuid> deletedNotes = m_sync.deletedNoteIDs;
            deletedNotes.remove(id);
            setDeletedNoteIDs(std::move(deletedNotes));
            // The note comes back, so its files must no longer be deleted in the cloud either.
            setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs - attachmentIDsOfNote(remote));
            savePendingCloudDeletes();
        }

        const qsizetype position = positionOf(id);
        if (position < 0) {
            NoteRecord &note = added.emplaceBack(remote);
            // A note new here starts closed and unviewed, whatever the fetched record says.
            note.isOpen = false;
            note.lastViewedAt = Date::distantPast();
            taken.insert(id);
            m_sync.spotlightDirtyNoteIDs.insert(id);
            m_sync.rtfdSidecarDirtyIDs.insert(id);
            // An earlier removal may have left the sidecar marked for deletion; that mark must go
            // now that it is to be written.
            m_sync.rtfdSidecarDeletedIDs.remove(id);
            continue;
        }

        // The rich text may have been dropped from memory, so the full record is built before the
        // two are compared.
        const NoteRecord local = materializedRecord(m_notes.at(position));
        switch (classifyFetchedNote(local, remote, baseline)) {
        case FetchedNoteVerdict::keepLocal:
            // A kept local note counts as taken only when its synced content equals the fetched
            // one; otherwise the caller must not regard the fetched version as held here.
            if (FetchedNoteRules::hasSameSyncedContent(local, remote, *m_env.crypto))
                taken.insert(id);
            break;
        case FetchedNoteVerdict::pushLocal:
            m_sync.dirtyNoteIDs.insert(id);
            if (FetchedNoteRules::localSidecarReferencesDiffer(local, remote))
                registerAttachmentsOfNote(local);
            break;
        case FetchedNoteVerdict::conflict:
            // If no copy can be kept, the local note stays as it is and is marked for upload, so
            // neither version is silently overwritten here.
            if (resolveConflictKeepingCopy(id, remote))
                taken.insert(id);
            else
                m_sync.dirtyNoteIDs.insert(id);
            break;
        case FetchedNoteVerdict::takeRemote: {
            NoteRecord merged = mergedFetchedRecord(remote, local);
            // A new title alone does not cause the sidecar to be written again; a changed body or
            // lock state does.
            if (merged.richTextData != local.richTextData ||
                merged.richTextDataV2 != local.richTextDataV2 ||
                merged.isLocked != local.isLocked) {
                m_sync.rtfdSidecarDirtyIDs.insert(id);
                m_sync.rtfdSidecarDeletedIDs.remove(id);
            }
            // Worked out before merged is moved into the list, since its fields cannot be relied
            // on afterwards.
            const bool lockedElsewhere = merged.isLocked && !local.isLocked;
            bumpContentRevision(id);
            replaceNoteAt(position, std::move(merged));
            if (lockedElsewhere)
                scrubLockedNoteFromPreCloudBackups(id);
            m_sync.spotlightDirtyNoteIDs.insert(id);
            taken.insert(id);
            break;
        }
        }
    }
    if (!added.isEmpty()) {
        // Emptying m_notes leaves this list as the only owner of its data, so it can grow without
        // copying the existing notes first. m_notes is empty until setNotes runs.
        QList<NoteRecord> notes = std::exchange(m_notes, {});
        notes.reserve(notes.size() + added.size());
        notes.append(added);
        setNotes(std::move(notes));
        for (const NoteRecord &note : std::as_const(added))
            applyDefaultTitleOptions(note.id);
    }
    // The save must precede the drop: rich text that leaves memory has to be on disk to be read
    // again. Open notes keep theirs.
    saveNotesNow();
    dropInMemoryRichText(taken, false);
    return taken;
}

// Starts from the fetched note with the local placement and reminders from both sides. Only when
// the note is locked on both sides does the code below decide whether its opened body may stay
// open.
NoteRecord NoteStore::mergedFetchedRecord(const NoteRecord &remote, const NoteRecord &local)
{
    NoteRecord merged = FetchedNoteRules::withLocalPlacement(remote, local);
    merged.reminders = FetchedNoteReminders::merged(local.reminders, remote.reminders);
    if (!local.isLocked || !remote.isLocked)
        return merged;

    if (!LockedNoteSealing::lockedContentMatches(*m_env.crypto, local, remote)) {
        // The body opened here is not the one that arrived.
        if (local.bodyHoldsPlaintext())
            revokeUnlock(local.id);
        return merged;
    }
    // The locked content matches, so the local sidecar lists also fit a fetched record that came
    // without any.
    if (!merged.lockedAttachmentSidecarReferences && local.lockedAttachmentSidecarReferences) {
        merged.lockedAttachmentSidecarIDs = local.lockedAttachmentSidecarIDs;
        merged.lockedAttachmentSidecarReferences = local.lockedAttachmentSidecarReferences;
    }
    if (local.bodyHoldsPlaintext()) {
        // The same content arrived: the note stays open here.
        const bool hadReferences = merged.lockedAttachmentSidecarReferences.has_value();
        // Saved beforehand because restoring the local body can replace these lists; the ones
        // merged already had take precedence.
        const auto ids = merged.lockedAttachmentSidecarIDs;
        const auto references = merged.lockedAttachmentSidecarReferences;
        merged.restoreBody(LockedNotePayload::fromNote(local));
        if (hadReferences) {
            merged.lockedAttachmentSidecarIDs = ids;
            merged.lockedAttachmentSidecarReferences = references;
        }
    }
    return merged;
}

QList<QUuid> NoteStore::untitledClashesToRenumber(const QSet<QUuid> &arrived) const
{
    return UntitledTitleClashes::notesToRenumber(m_notes, arrived);
}

void NoteStore::giveNextUntitledTitle(const QUuid &id)
{
    // The note still has its old title during the search, so that title counts as taken. If two
    // notes are called "Untitled", the one renumbered becomes "Untitled 1".
    const QString title = nextUntitledTitle();
    updateNote(id, true, [&](NoteRecord &record) { record.title = title; });
}

bool NoteStore::prepareForCloudSave()
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    if (!flushPendingSaves())
        return false;
    // A file that came before its note and is claimed now needs no protection of its own.
    const QSet<QUuid> referenced = allReferencedAttachmentIDs();
    // The pending work is written again only when a claimed file really leaves the set.
    if (m_unclaimedCloudAttachmentIDs.intersects(referenced)) {
        m_unclaimedCloudAttachmentIDs.subtract(referenced);
        m_cloudPendingDeletesNeedSave = true;
        savePendingCloudDeletes();
    }
    return !m_cloudPendingDeletesNeedSave && !m_cloudPendingDeletesSaveFailed &&
           !m_cloudPendingDeletesReadFailed;
}

bool NoteStore::commitCloudApply()
{
    if (!prepareForCloudSave())
        return false;
    // Entries go only after the live notes are on disk; until then an entry may be the only saved
    // copy.
    m_env.recentlyDeleted->dropEntriesOfLiveNotes(
        [this](const QUuid &id) { return noteExists(id); });
    return true;
}

void NoteStore::revokeUnlock(const QUuid &id)
{
    m_env.crypto->forget(id);
    Q_EMIT noteUnlockRevoked(id);
}

// The position must be valid in m_notes. The change is made on a copy and handed to setNotes, so
// m_notes is never altered directly.
void NoteStore::replaceNoteAt(qsizetype position, NoteRecord record)
{
    QList<NoteRecord> notes = m_notes;
    notes[position] = std::move(record);
    setNotes(std::move(notes));
}
