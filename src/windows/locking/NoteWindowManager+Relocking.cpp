/*
 * Seals an unlocked note again: relockNote ends what is under way on the note, encrypts its
 * current body with the stored key, saves the result and marks the note sealed. If the key cannot
 * be read or sealing fails, the note loses its lock instead, and its plain body is saved before
 * the key is deleted. The unlocked set, the unlock timestamps and the content revisions are all
 * keyed by note ID and are cleared together when a note's unlock state is forgotten.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

// True means the sealed body was stored. False covers a note that is not unlocked, edits that
// cannot be sealed yet, a note that vanished meanwhile, and a lock that had to be dropped.
bool NoteWindowManager::relockNote(const QUuid &noteID)
{
    NoteCrypto *crypto = m_store.crypto();
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!crypto || !note || !note->isLocked || !unlockedNoteIDs.contains(noteID))
        return false;
    // These steps come before the record is read again below, so any change they make to it is
    // part of what gets sealed.
    closeContextPopover(noteID, true, true);
    rememberScrollOffsetBeforeLock(noteID);
    stopVoiceCaptureIfTargeting(noteID);
    if (!editsAreSafeToSeal(noteID)) {
        // The note stays unlocked, and its unlock time starts over from now.
        touchUnlockTimestamp(noteID);
        return false;
    }
    // The copy in `note` dates from before the steps above, so the body to seal is taken from a
    // fresh read.
    const std::optional<NoteRecord> current = m_store.noteByID(noteID);
    if (!current)
        return false;
    // A key that left the cache is read back from the keyring without asking: sealing opens
    // nothing. Only a body that cannot be sealed at all loses its lock.
    const auto key = crypto->storedKey(noteID);
    if (!key) {
        dropLockAfterSealFailure(noteID, key.error());
        return false;
    }
    // Sealing takes only the cached key; the note forgets it once sealed.
    crypto->cacheKey(noteID, *key);
    const NoteRecord record = m_store.materializedRecord(*current);
    const auto sealed = LockedNoteSealing::sealPayloadIfChanged(
        *crypto, LockedNotePayload::fromNote(record), record.encryptedPayload, *key, noteID);
    if (!sealed) {
        dropLockAfterSealFailure(noteID, sealed.error());
        return false;
    }
    m_store.storeSealedBody(noteID, *sealed);
    markNoteSealed(noteID);
    return true;
}

void NoteWindowManager::dropLockAfterSealFailure(const QUuid &noteID, NoteCryptoError error)
{
    storePlainBodyAndDeleteKey(noteID);
    forgetUnlockState(noteID);
    showLockAlert(AlertRequest::Style::Critical, tr("This note is no longer locked"),
                  tr("Mirvo couldn't re-encrypt this note's contents, so the lock was removed to "
                     "keep your edits readable. Re-add the lock from the note's menu when you're "
                     "ready.") +
                      QStringLiteral("\n\n") + tr("Details: ") + describe(error));
}

bool NoteWindowManager::storePlainBodyAndDeleteKey(const QUuid &noteID)
{
    // The flags and the sealed leftovers go in one update, so the store is not handed a record
    // that says unlocked but still carries a payload.
    m_store.updateNote(noteID, [](NoteRecord &record) {
        record.isLocked = false;
        record.isBodyUnsealed = false;
        record.encryptedPayload.reset();
        record.lockedAttachmentSidecarIDs.reset();
        record.lockedAttachmentSidecarReferences.reset();
    });
    NoteCrypto *crypto = m_store.crypto();
    // The sealed copy on disk stays readable until the plain one has replaced it.
    if (!m_store.flushPendingSaves()) {
        qCWarning(lcLocking) << "the unlocked note is not saved yet: its key stays in the keyring";
        // Only the crypto object lets go of the key here; the keyring's copy still opens the
        // sealed body on disk.
        crypto->forget(noteID);
        return false;
    }
    // A failed deletion is only logged: the plain body is saved by now, so the result stays true.
    if (const auto deleted = crypto->deleteKey(noteID); !deleted)
        qCWarning(lcLocking) << "the key of a note that lost its lock stays:"
                             << describe(deleted.error());
    return true;
}

void NoteWindowManager::touchUnlockTimestamp(const QUuid &noteID)
{
    // Without this test a note that is already locked would get a timestamp entry back.
    if (unlockedNoteIDs.contains(noteID))
        m_unlockTimestamps.insert(noteID, m_scheduler.clock().suspendAwareNow());
}

void NoteWindowManager::forgetUnlockState(const QUuid &noteID)
{
    if (NoteCrypto *crypto = m_store.crypto())
        crypto->forget(noteID);
    m_pendingUnlocks.remove(noteID);
    setUnlockedNoteIDs(unlockedNoteIDs - QSet<QUuid>{noteID});
    m_unlockTimestamps.remove(noteID);
    m_unlockedContentRevisions.remove(noteID);
    // Runs last, so its check sees the state without this note.
    stopIdleRelockTimerIfIdle();
}

void NoteWindowManager::showLockAlert(AlertRequest::Style style, const QString &message,
                                      const QString &informativeText)
{
    AlertRequest alert;
    alert.style = style;
    alert.message = message;
    alert.informativeText = informativeText;
    alert.buttons = {tr("OK")};
    // One of each waits at a time, however often the flow runs into it.
    alert.key = message;
    Q_EMIT alertRequested(alert);
}
