/*
 * Takes notes out of the store, puts deleted ones back and wipes the local data. deleteNote and
 * restoreDeletedNote mirror each other: one turns a note's identifier from a pending change into a
 * pending deletion, the other turns it back, and the attachments follow the same pattern. Both
 * publish the new note list before they touch the note's sync marks. resetAllLocalData empties
 * notes, preferences and cloud marks together and flushes at once instead of waiting for the
 * scheduled save.
 */
#include "store/NoteStore.h"

#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteTitleOptions.h"
#include "store/StoreLinks.h"
#include "store/cloud/LocalStoreReplacement.h"
#include "store/deleted/DeletedNotePresentation.h"

namespace {

// The system search index keeps its version here; without it the next launch indexes afresh.
constexpr auto spotlightIndexVersionKey = "Mirvo.spotlightIndexVersion";

} // namespace

NoteAttachments::Changes NoteStore::attachmentIDChanges(const NoteRecord &old,
                                                        const NoteRecord &updated)
{
    return NoteAttachments::changes(old, updated);
}

void NoteStore::deleteNote(const QUuid &id, bool keepLockedNoteKey)
{
    // The attachments and the lock state have to be read now, because the record is gone once the
    // list is published.
    const qsizetype position = positionOf(id);
    const QSet<QUuid> attachments =
        position >= 0 ? attachmentIDsOfNote(m_notes.at(position)) : QSet<QUuid>();
    const bool wasLocked = position >= 0 && m_notes.at(position).isLocked;
    QList<NoteRecord> notes = m_notes;
    notes.removeIf([&](const NoteRecord &note) { return note.id == id; });
    setNotes(std::move(notes));
    m_redactionScanCache.remove(id);

    // Attachment files stay on disk: Recently Deleted may still refer to them.
    QSet<QUuid> stillUsed;
    for (const NoteRecord &note : std::as_const(m_notes))
        stillUsed.unite(attachmentIDsOfNote(note));
    // Another note may use the same attachment. If the deleted note had A and B and another one
    // still has B, then A becomes a pending deletion, while B is marked for upload and taken off
    // the deletions.
    const QSet<QUuid> shared = attachments & stillUsed;
    const QSet<QUuid> gone = attachments - stillUsed;
    m_sync.dirtyAttachmentIDs.unite(shared).subtract(gone);
    setDeletedAttachmentIDs((m_sync.deletedAttachmentIDs - shared) + gone);

    m_sync.dirtyNoteIDs.remove(id);
    setDeletedNoteIDs(m_sync.deletedNoteIDs + QSet<QUuid>{id});
    m_sync.spotlightDirtyNoteIDs.remove(id);
    m_sync.rtfdSidecarDirtyIDs.remove(id);
    m_sync.rtfdSidecarDeletedIDs.insert(id);
    m_env.searchIndex->deleteItems({id});

    AppPreferences preferences = m_preferences;
    // The note's own title options live in the preferences and would otherwise outlast it.
    if (NoteTitleOptions::forgetNote(preferences, id))
        setPreferences(std::move(preferences));
    // A note kept by Recently Deleted keeps its key so it can be opened once restored. Only a
    // locked note has one.
    if (wasLocked && !keepLockedNoteKey && m_env.crypto)
        m_env.crypto->deleteKeyLater(id);
    scheduleNotesSave();
    updateSuddenTermination();
}

std::expected<void, RestoreDeletedNoteError>
NoteStore::restoreDeletedNote(NoteRecord record, const DeletedNotePresentation &presentation,
                              const std::optional<QString> &richTextFile)
{
    using Code = RestoreDeletedNoteError::Code;
    // Both refusals come before any file or set is touched, so a failed restore leaves the store
    // as it was.
    if (noteExists(record.id))
        return std::unexpected(RestoreDeletedNoteError{Code::NoteAlreadyExists, {}});
    if (refuseWriteIfReadOnly())
        return std::unexpected(RestoreDeletedNoteError{Code::WriteNotPermitted, {}});

    const QUuid id = record.id;
    record.isOpen = false;
    QSet<QUuid> existingFolders;
    for (const NoteFolder &folder : std::as_const(m_preferences.folders))
        existingFolders.insert(folder.id);
    // Folders removed since the note was deleted are dropped, so the note does not point at a
    // folder that is no longer there.
    record.folderIDs.intersect(existingFolders);

    const bool installsSidecar = richTextFile && !record.isLocked;
    if (installsSidecar) {
        // Installing the sidecar can fail, so it comes before the note is added: an error returns
        // with m_notes and the sync marks unchanged.
        if (auto installed = m_sidecars.install(id, *richTextFile); !installed)
            return std::unexpected(
                RestoreDeletedNoteError{Code::RichTextCopyFailed, installed.error()});
        // The installed file now holds the rich text, so the record gives up its own.
        record.richTextData.reset();
        record.richTextDataV2.reset();
    } else {
        // A sidecar left under this identifier would compete with the record's own text or, for a
        // locked note, with its sealed body.
        removeRTFDSidecar(id);
        // Without a file the record's own rich text is all there is: it stays and is
        // written to a new sidecar by the next flush. A locked body lives in its seal.
        if (record.isLocked) {
            record.richTextData.reset();
            record.richTextDataV2.reset();
        }
    }

    QList<NoteRecord> notes = m_notes;
    notes.append(record);
    if (installsSidecar)
        m_sidecars.adoptReleasedNotes({record});
    setNotes(std::move(notes));
    m_sync.dirtyNoteIDs.insert(id);
    setDeletedNoteIDs(m_sync.deletedNoteIDs - QSet<QUuid>{id});
    registerAttachmentsOfNote(record);
    m_sync.spotlightDirtyNoteIDs.insert(id);
    m_sync.rtfdSidecarDeletedIDs.remove(id);
    // An installed sidecar is already current and needs no rewrite. In the other case the dirty
    // mark has the next flush deal with it.
    if (installsSidecar)
        m_sync.rtfdSidecarDirtyIDs.remove(id);
    else
        m_sync.rtfdSidecarDirtyIDs.insert(id);
    applyDeletedNotePresentation(presentation, id);
    scheduleNotesSave();
    updateSuddenTermination();
    requestCloudPushPass();
    return {};
}

void NoteStore::applyDeletedNotePresentation(const DeletedNotePresentation &presentation,
                                             const QUuid &id)
{
    AppPreferences preferences = m_preferences;
    NoteTitleOptions::applyPresentation(preferences, id, presentation);
    setPreferences(std::move(preferences));
}

// The order counts: notes and preferences are emptied first, and the pending marks are cleared
// afterwards, so that marks left by those steps go too.
void NoteStore::resetAllLocalData()
{
    LocalStoreReplacement::markPending(*m_env.userDefaults);
    for (const NoteRecord &note : std::as_const(m_notes)) {
        // The keys are released while m_notes still lists the locked notes; after the list is
        // emptied their identifiers would be lost.
        if (note.isLocked && m_env.crypto)
            m_env.crypto->deleteKeyLater(note.id);
        m_sync.rtfdSidecarDirtyIDs.remove(note.id);
        // The sidecar deletions are not cleared with the other marks below, as they still name the
        // files of the removed notes.
        m_sync.rtfdSidecarDeletedIDs.insert(note.id);
    }
    setNotes({});
    m_env.recentlyDeleted->removeAllEntries();
    scheduleNotesSave();
    updateSuddenTermination();
    setPreferences(AppPreferences());
    AppPreferences::setDefaultNewNoteText(*m_env.userDefaults, QString());

    m_sync.spotlightDirtyNoteIDs.clear();
    m_sync.dirtyNoteIDs.clear();
    setDeletedNoteIDs({});
    m_sync.dirtyAttachmentIDs.clear();
    setDeletedAttachmentIDs({});
    m_sync.dirtyFolderIDs.clear();
    setDeletedFolderIDs({});
    m_unclaimedCloudAttachmentIDs.clear();
    // The pending cloud work is rewritten empty, not merged with the file; the defaults are
    // not a change to push.
    m_cloudPendingDeletesNeedSave = true;
    // Counting the pending work as read keeps old entries in the file from being merged back in.
    m_cloudPendingWorkWasRead = true;
    m_cloudPendingAccountRecordName.reset();
    m_archivedCloudDeletions.clear();
    m_attachmentOwnershipIsUncertain = false;
    m_sync.dirtyPreferences = false;
    m_redactionScanCache.clear();
    m_footprintCache.clear();

    forgetSearchIndex();
    // Writes the emptied state now, after all the marks have reached their final values.
    flushPendingSaves();
}

// Leaves the notes themselves alone; just the search index and a running cloud sync are affected.
void NoteStore::withdrawFromIndexAndSync()
{
    forgetSearchIndex();
    if (m_env.cloudSync)
        m_env.cloudSync->stop();
}

void NoteStore::forgetSearchIndex()
{
    m_env.searchIndex->deleteAllItems();
    m_env.userDefaults->remove(spotlightIndexVersionKey);
}
