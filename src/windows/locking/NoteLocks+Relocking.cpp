#include "windows/locking/NoteLocks.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/voice/VoiceMemos.h"

bool NoteLocks::relockNote(const QUuid &noteID)
{
    NoteCrypto *crypto = m_store.crypto();
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!crypto || !note || !note->isLocked || !m_windows.isNoteUnlocked(noteID))
        return false;
    m_windows.closeContextPopover(noteID, true, true, {});
    rememberScrollOffsetBeforeLock(noteID);
    m_windows.room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
    if (!editsAreSafeToSeal(noteID)) {
        touchUnlockTimestamp(noteID);
        return false;
    }
    const std::optional<NoteRecord> current = m_store.noteByID(noteID);
    if (!current)
        return false;
    // Sealing takes the key held since the unlock. One that left the cache is read back from
    // the keyring off the main thread, without asking: until it comes the note stays open.
    const std::optional<QByteArray> key = crypto->cachedKey(noteID);
    if (!key) {
        relockOnceTheKeyIsRead(noteID);
        touchUnlockTimestamp(noteID);
        return false;
    }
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

void NoteLocks::relockOnceTheKeyIsRead(const QUuid &noteID)
{
    if (m_relockKeyReads.contains(noteID))
        return;
    m_relockKeyReads.insert(noteID);
    m_store.crypto()->readStoredKey(noteID, this, [this, noteID](const NoteCrypto::KeyResult &key) {
        m_relockKeyReads.remove(noteID);
        // Sealed, removed or forgotten meanwhile, or unlocked again with its key: nothing
        // waits for this one.
        if (!m_windows.isNoteUnlocked(noteID) || m_store.crypto()->cachedKey(noteID))
            return;
        if (key) {
            m_store.crypto()->cacheKey(noteID, *key);
            relockNote(noteID);
            return;
        }
        // The keyring answered and has no key: the body can never be sealed again.
        if (key.error() == NoteCryptoError::keyMissing) {
            dropLockAfterSealFailure(noteID, key.error());
            return;
        }
        // A keyring that does not answer loses nothing: the edits stay open here, the last
        // sealed body stays on disk, and the idle sweep asks again.
        touchUnlockTimestamp(noteID);
        if (m_relocksToldAboutKeyring.contains(noteID))
            return;
        m_relocksToldAboutKeyring.insert(noteID);
        showLockAlert(AlertRequest::Style::Warning, tr("Mirvo couldn’t lock this note again"),
                      tr("The keyring that holds the note’s key didn’t answer, so the note stays "
                         "open and only its last locked version is saved. Mirvo locks it again, "
                         "with your edits, once the keyring answers: make sure it is running and "
                         "unlocked.") +
                          QStringLiteral("\n\n") + tr("Details: ") + describe(key.error()));
    });
}

void NoteLocks::dropLockAfterSealFailure(const QUuid &noteID, NoteCryptoError error)
{
    storePlainBodyAndDeleteKey(noteID);
    forgetUnlockState(noteID);
    showLockAlert(AlertRequest::Style::Critical, tr("This note is no longer locked"),
                  tr("Mirvo couldn't re-encrypt this note's contents, so the lock was removed to "
                     "keep your edits readable. Re-add the lock from the note's menu when you're "
                     "ready.") +
                      QStringLiteral("\n\n") + tr("Details: ") + describe(error));
}

bool NoteLocks::storePlainBodyAndDeleteKey(const QUuid &noteID)
{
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
        crypto->forget(noteID);
        return false;
    }
    if (const auto deleted = crypto->deleteKey(noteID); !deleted)
        qCWarning(lcLocking) << "the key of a note that lost its lock stays:"
                             << describe(deleted.error());
    return true;
}

void NoteLocks::touchUnlockTimestamp(const QUuid &noteID)
{
    if (m_windows.isNoteUnlocked(noteID))
        m_unlockTimestamps.insert(noteID, m_scheduler.clock().suspendAwareNow());
}

void NoteLocks::forgetUnlockState(const QUuid &noteID)
{
    if (NoteCrypto *crypto = m_store.crypto())
        crypto->forget(noteID);
    m_pendingUnlocks.remove(noteID);
    m_relocksToldAboutKeyring.remove(noteID);
    ObservedNoteState &observed = m_windows.room<ObservedNoteState>();
    observed.setUnlockedNoteIDs(observed.unlockedNotes() - QSet<QUuid>{noteID});
    m_unlockTimestamps.remove(noteID);
    m_unlockedContentRevisions.remove(noteID);
    stopIdleRelockTimerIfIdle();
}

void NoteLocks::showLockAlert(AlertRequest::Style style, const QString &message,
                              const QString &informativeText)
{
    AlertRequest alert;
    alert.style = style;
    alert.message = message;
    alert.informativeText = informativeText;
    alert.buttons = {tr("OK")};
    // One of each waits at a time, however often the flow runs into it.
    alert.key = message;
    m_windows.postAlert(alert);
}
