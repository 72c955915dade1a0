/*
 * Copies the store's data into backup folders around the switch to cloud sync, and later seals a
 * locked note's body inside those folders. One path makes a new dated folder on each call and
 * prunes older ones afterwards; the other keeps a single fixed folder, whose marker is written
 * only once copying has succeeded. Scrubbing goes through the folders PreCloudBackupFolders lists
 * and hands each one a callback that rewrites the note's entry, using the cached key or else the
 * payload of the current record.
 */
#include "store/NoteStore.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/cloud/PreCloudBackupFolders.h"
#include "store/files/DatedBackups.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QThreadPool>

namespace {

AlertRequest olderBackupsMayHoldLockedNote()
{
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate(
        "NoteStore", "Older backups may still contain this note's text");
    request.informativeText = QCoreApplication::translate(
        "NoteStore",
        "Mirvo removed the note's readable text from the backups it made before turning on "
        "sync. Dated backups of your notes in the Backups folder that were made before "
        "you locked the note may still contain it.");
    request.key = QStringLiteral("lockedNoteOlderBackups");
    return request;
}

// A backup's entry of a just-locked note, with its body sealed: with the note's key the
// backup keeps its own version of the body; without it, the current sealed body takes its
// place. Neither writes the body in the clear.
QJsonObject sealedBackupEntry(const QJsonObject &entry, const NoteRecord &current,
                              NoteCrypto &crypto)
{
    // An entry that doesn't decode is not handed back as it is, since it may still hold readable
    // text. The current record takes its place below.
    JsonResult<NoteRecord> decoded = NoteRecord::fromJson(entry);
    if (decoded && decoded->isLocked && !decoded->bodyHoldsPlaintext())
        return entry; // sealed when it was backed up
    NoteRecord backed = decoded ? std::move(*decoded) : current;
    // Example: the note was backed up unlocked with text A and now holds text B. With the key
    // cached, A is sealed and stays the backup's version; without the key, or if sealing fails,
    // the entry gets the sealed payload of B.
    const std::optional<QByteArray> key = crypto.cachedKey(current.id);
    std::optional<QByteArray> sealed;
    if (key && backed.bodyHoldsPlaintext()) {
        const auto sealing = NoteCrypto::seal(
            LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(backed)), *key);
        if (sealing)
            sealed = *sealing;
    }
    backed.isLocked = true;
    if (sealed) {
        backed.encryptedPayload = sealed;
        // These lists are computed while the record still has its body, so they must be taken
        // before clearBody.
        backed.lockedAttachmentSidecarIDs = backed.attachmentSidecarIDs();
        backed.lockedAttachmentSidecarReferences = backed.attachmentSidecarReferences();
    } else {
        // Payload and attachment lists come from the same record, so the lists keep matching what
        // the payload refers to.
        backed.encryptedPayload = current.encryptedPayload;
        backed.lockedAttachmentSidecarIDs = current.lockedAttachmentSidecarIDs;
        backed.lockedAttachmentSidecarReferences = current.lockedAttachmentSidecarReferences;
    }
    backed.clearBody();
    backed.isBodyUnsealed = false;
    // Cannot fail: a locked record with nothing in the clear needs no key to be written.
    return backed.toJson(crypto).value_or(QJsonObject());
}

} // namespace

bool NoteStore::makePreCloudEnableBackup(const std::function<bool()> &flushLiveEdits)
{
    // Flushing comes first so that the copied files include edits that were only in memory. If it
    // fails, no folder is made.
    if (!flushLiveEdits()) {
        qCCritical(lcSaveLoad) << "Cloud-enable backup stopped because live edits could not be "
                                  "saved";
        return false;
    }
    // Without a notes file there is nothing to back up, which counts as success.
    if (!QFileInfo::exists(m_paths.notes))
        return true;
    const QString folder =
        PreCloudBackupFolders::newDatedFolder(m_paths, DatedBackups::stamp(now().toQDateTime()));
    // A folder that can't be created and a copy that fails end in the same result, so one branch
    // below cleans up after both.
    StoreResult<void> made =
        QDir().mkpath(folder)
            ? PreCloudBackupFolders::copyStoreData(m_paths, folder, true)
            : std::unexpected(StoreError{StoreError::Code::FolderUnavailable, {}});
    if (!made) {
        // A partly filled folder must not stay behind, where it could be taken for a complete
        // backup.
        StoreFiles::removeItemIgnoringErrors(folder);
        qCCritical(lcSaveLoad).noquote() << QStringLiteral("Cloud-enable backup failed: %1")
                                                .arg(privateHash(made.error().describe()));
        return false;
    }
    // Reached only after a successful copy, so a failed attempt never costs an older backup. The
    // list is worked out here and captured by value, so the pool thread needs nothing from the
    // store.
    const QStringList pruned = PreCloudBackupFolders::datedFoldersToPrune(m_paths);
    if (!pruned.isEmpty()) {
        // Old copies of a large attachment folder take a while to remove.
        QThreadPool::globalInstance()->start(
            [pruned] { PreCloudBackupFolders::removeItemsIgnoringErrors(pruned); });
    }
    return true;
}

bool NoteStore::ensurePreCloudBackupCoverage()
{
    const QString folder = PreCloudBackupFolders::fixedFolder(m_paths);
    // A folder without its marker is completed in place rather than made anew.
    if (QFileInfo(folder).isDir()) {
        if (QFileInfo::exists(PreCloudBackupFolders::coverageMarker(m_paths)))
            return true;
        StoreResult<void> completed = PreCloudBackupFolders::copyStoreData(m_paths, folder, false);
        if (completed)
            completed = PreCloudBackupFolders::writeCoverageMarker(m_paths);
        if (!completed) {
            // The folder keeps what it had; the next call tries again.
            qCCritical(lcSaveLoad).noquote()
                << QStringLiteral("Pre-cloud backup coverage upgrade failed: %1")
                       .arg(privateHash(completed.error().describe()));
            return false;
        }
        return true;
    }
    if (!QFileInfo::exists(m_paths.notes))
        return true;
    StoreResult<void> made =
        QDir().mkpath(folder)
            ? PreCloudBackupFolders::copyStoreData(m_paths, folder, true)
            : std::unexpected(StoreError{StoreError::Code::FolderUnavailable, {}});
    // The marker comes last: its presence tells later calls that the copy finished, and they then
    // return early.
    if (made)
        made = PreCloudBackupFolders::writeCoverageMarker(m_paths);
    if (!made) {
        // This folder was created just above, so nothing older is lost with it. Left without a
        // marker, it would send the next call into the upgrade branch.
        StoreFiles::removeItemIgnoringErrors(folder);
        qCCritical(lcSaveLoad).noquote() << QStringLiteral("Pre-cloud-enable backup failed: %1")
                                                .arg(privateHash(made.error().describe()));
        return false;
    }
    return true;
}

void NoteStore::scrubLockedNoteFromPreCloudBackups(const QUuid &id)
{
    const std::optional<NoteRecord> current = noteByID(id);
    // A note that is gone or no longer locked leaves the backups untouched.
    if (!current || !current->isLocked)
        return;
    const auto sealedEntry = [&](const QJsonObject &entry) {
        return sealedBackupEntry(entry, *current, *m_env.crypto);
    };
    // Collects the results of the whole loop, so at most one alert is posted however many folders
    // changed.
    bool scrubbed = false;
    for (const QString &folder : PreCloudBackupFolders::allFolders(m_paths)) {
        const StoreResult<bool> result = PreCloudBackupFolders::scrubNote(folder, id, sealedEntry);
        if (!result) {
            qCCritical(lcSaveLoad).noquote()
                << QStringLiteral("Could not remove locked note %1 from a pre-cloud backup: %2")
                       .arg(Identifier::text(id), privateHash(result.error().describe()));
            // A folder that fails doesn't keep the remaining ones from being scrubbed.
            continue;
        }
        scrubbed = scrubbed || *result;
    }
    if (scrubbed)
        postAlert(olderBackupsMayHoldLockedNote());
}
