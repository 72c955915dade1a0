/*
 * Keeps both versions when a note's local and fetched states conflict. resolveConflictKeepingCopy
 * has preserveConflictCopy store the local version as a closed note under a new identifier, then
 * replaces the original with the merge of the fetched and local records. The order matters: the
 * original is overwritten once the copy exists, and if no copy can be made it stays in place,
 * marked for upload. A locked note is copied in sealed form together with its key.
 */
#include "store/NoteStore.h"

#include "model/note/NoteCopyError.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/StoreLinks.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/cloud/ConflictCopyTitles.h"

#include <QtCore/QScopedValueRollback>

namespace {

// A locked note as the notes file holds it: the body only inside the sealed payload.
std::optional<NoteRecord> sealedForm(const NoteRecord &record, NoteCrypto &crypto)
{
    const auto encoded = record.toJson(crypto);
    if (!encoded)
        return std::nullopt;
    JsonResult<NoteRecord> decoded = NoteRecord::fromJson(*encoded);
    // A decoded record without a sealed payload counts as a failure, so a locked note is not
    // copied without its seal.
    if (!decoded || !decoded->encryptedPayload)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace

std::optional<QUuid> NoteStore::preserveConflictCopy(const NoteRecord &local)
{
    const QString sourceID = Identifier::text(local.id);
    NoteRecord source = local;
    if (local.isLocked) {
        std::optional<NoteRecord> sealed = sealedForm(local, *m_env.crypto);
        if (!sealed) {
            qCCritical(lcSaveLoad).noquote()
                << QStringLiteral("Could not seal locked note %1 for conflict preservation")
                       .arg(sourceID);
            return std::nullopt;
        }
        source = std::move(*sealed);
    }

    // The sealed form has no body to copy: its unlocked shell is duplicated and the seal put
    // back below, readable with the source's key stored under the copy's identifier.
    NoteRecord shell = source;
    shell.isLocked = false;
    QStringList createdFiles;
    AttachmentFolder folder(m_paths.attachments);
    std::expected<NoteRecord, NoteCopyError> copy =
        shell.duplicatedForStore(folder, createdFiles, *m_env.crypto);
    if (!copy) {
        // The list of created files is filled even when the duplication fails, so a half-made copy
        // can be cleared away.
        removeFilesIfPresent(createdFiles);
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Could not preserve attachment bytes for conflict copy of %1: %2")
                   .arg(sourceID, privateHash(copy.error().describe()));
        return std::nullopt;
    }
    copy->title = ConflictCopyTitles::titled(local.title);
    copy->isOpen = false;
    const Date copiedAt = now();
    copy->modifiedAt = copiedAt;
    copy->contentEditedAt = copiedAt;
    copy->lastViewedAt = copiedAt;

    if (source.isLocked) {
        copy->isLocked = true;
        copy->encryptedPayload = source.encryptedPayload;
        copy->lockedAttachmentSidecarIDs = source.lockedAttachmentSidecarIDs;
        copy->lockedAttachmentSidecarReferences = source.lockedAttachmentSidecarReferences;
        // The key must be in place before the copy joins the notes, or the copied payload could
        // not be opened. Up to here m_notes and the sync sets are untouched, so removing the
        // created files is enough to undo the attempt.
        if (const auto keyCopied = m_env.crypto->copyKey(local.id, copy->id); !keyCopied) {
            removeFilesIfPresent(createdFiles);
            qCCritical(lcSaveLoad).noquote()
                << QStringLiteral("Could not preserve locked-note key for conflict copy of %1: %2")
                       .arg(sourceID, describe(keyCopied.error()));
            return std::nullopt;
        }
    }

    const QUuid copyID = copy->id;
    QList<NoteRecord> notes = m_notes;
    notes.append(*copy);
    setNotes(std::move(notes));
    m_sync.dirtyNoteIDs.insert(copyID);
    registerAttachmentsOfNote(*copy);
    m_sync.spotlightDirtyNoteIDs.insert(copyID);
    m_sync.rtfdSidecarDirtyIDs.insert(copyID);
    m_env.conflictCopyNotices->add(copyID);
    return copyID;
}

bool NoteStore::resolveConflictKeepingCopy(const QUuid &id, const NoteRecord &remote)
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    const NoteRecord fetched = FetchedNoteRules::repairedFetchedNote(remote);
    // With no local version there is nothing to preserve, and the fetched note takes the ordinary
    // path.
    if (positionOf(id) < 0) {
        applyFetchedNotes({fetched}, {});
        return true;
    }
    const NoteRecord local = materializedRecord(m_notes.at(positionOf(id)));
    const std::optional<QUuid> copyID = preserveConflictCopy(local);
    if (!copyID) {
        // Merging now would lose the local version, so the remote one is not applied and the local
        // one is queued for upload.
        m_sync.dirtyNoteIDs.insert(id);
        return false;
    }
    if (local.isLocked && local.bodyHoldsPlaintext())
        revokeUnlock(id);
    NoteRecord merged = mergedFetchedRecord(fetched, local);
    // Worked out before merged is moved away below. It holds when the note was unlocked here but
    // arrives locked, and its earlier backups then have to be scrubbed.
    const bool lockedElsewhere = merged.isLocked && !local.isLocked;

    bumpContentRevision(id);
    replaceNoteAt(positionOf(id), std::move(merged));
    m_sync.dirtyNoteIDs.remove(id);
    if (lockedElsewhere)
        scrubLockedNoteFromPreCloudBackups(id);

    // The copy holds the same contents under new identifiers.
    const QSet<QUuid> orphaned = attachmentIDsOfNote(local) - allReferencedAttachmentIDs();
    m_sync.dirtyAttachmentIDs.subtract(orphaned);
    setDeletedAttachmentIDs(m_sync.deletedAttachmentIDs + orphaned);

    m_sync.spotlightDirtyNoteIDs.insert(id);
    m_sync.rtfdSidecarDirtyIDs.insert(id);
    saveNotesNow();
    dropInMemoryRichText({*copyID, id}, false);
    return true;
}
