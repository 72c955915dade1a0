/*
 * Locks a plain note: confirmLockNote asks and authenticates, then lockNote encrypts the body and
 * stores the sealed bytes. Before sealing, the popover is closed, voice capture stopped and the
 * editors flushed, so that the record holds everything the seal must cover. Afterwards the unlock
 * state and the cached preview go. Relocking shares the edit check and the cleanup.
 */
#include "windows/locking/NoteLocks.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreviewCache.h"
#include "platform/security/OwnerReasons.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QPointer>

NoteLocks::NoteLocks(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell)
{}

bool NoteLocks::offersNoteLocking() const
{
    // The store's crypto may be null, and nothing can be sealed without it.
    return m_store.crypto() != nullptr;
}

void NoteLocks::confirmLockNote(const QUuid &noteID)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!offersNoteLocking() || !note || note->isLocked || m_lockPromptNoteIDs.contains(noteID))
        return;
    // Held while the question is up, so asking again for the same note adds no second alert.
    m_lockPromptNoteIDs.insert(noteID);
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Lock Note");
    alert.informativeText =
        tr("Locking encrypts this note's text and structure. Attached images, videos, and files "
           "remain stored separately and are not encrypted.");
    alert.buttons = {tr("Lock Note"), tr("Cancel")};
    alert.anchor = m_windows.alertAnchor();
    alert.finished = [self = QPointer(this), noteID](int button) {
        if (!self)
            return;
        // Cleared for either button; otherwise a cancelled question could not be asked again.
        self->m_lockPromptNoteIDs.remove(noteID);
        // The index follows alert.buttons: 0 is "Lock Note" and 1 is "Cancel".
        if (button != 0)
            return;
        self->m_windows.closeContextPopover(noteID, true, true, {});
        NoteCrypto::authenticate(self->m_windows.authentication(), OwnerReasons::lockNote.text(),
                                 self, [self, noteID](bool authenticated) {
                                     if (authenticated)
                                         self->lockNote(noteID);
                                 });
    };
    m_windows.postAlert(alert);
}

bool NoteLocks::editsAreSafeToSeal(const QUuid &noteID)
{
    // Content still on its way to the record would be written after the seal, in the clear.
    if (m_windows.room<NoteFlush>().flushAllEditors(true) &&
        !EditorPersistenceSafety::shared().hasLease(noteID))
        return true;
    m_windows.showCouldNotSaveOpenNoteAlert();
    return false;
}

void NoteLocks::lockNote(const QUuid &noteID)
{
    NoteCrypto *crypto = m_store.crypto();
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // Tested again because the note may have been locked or removed while the owner was asked.
    if (!crypto || !note || note->isLocked)
        return;
    m_windows.closeContextPopover(noteID, true, true, {});
    rememberScrollOffsetBeforeLock(noteID);
    // The memo joins the note before the seal; recorded on, it could not be added.
    m_windows.room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
    if (!editsAreSafeToSeal(noteID))
        return;
    // Read again after the flush: the first copy can lack edits that only just reached the store.
    const std::optional<NoteRecord> current = m_store.noteByID(noteID);
    if (!current)
        return;
    const NoteRecord record = m_store.materializedRecord(*current);
    const auto key = crypto->lockingKey(noteID);
    // A missing key takes the same error path as a failed seal. Nothing has been written by then,
    // so the note stays plain.
    const auto sealed =
        key ? NoteCrypto::seal(
                  LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(record)), *key)
            : std::unexpected(key.error());
    if (!sealed) {
        showLockAlert(AlertRequest::Style::Critical, tr("Couldn't update the note's lock"),
                      describe(sealed.error()));
        return;
    }
    const Date now = m_scheduler.clock().now();
    // Flag and payload change in one update. A record marked locked without a payload would be
    // taken by unlockNote for a plain one and lose its lock.
    m_store.updateNote(noteID, [&](NoteRecord &stored) {
        stored.isLocked = true;
        stored.encryptedPayload = *sealed;
        stored.modifiedAt = now;
    });
    m_store.storeSealedBody(noteID, *sealed);
    markNoteSealed(noteID);
    // Older copies of the notes file still hold the plain note; the save goes first, since it
    // copies the last notes file to the recovery copy.
    m_store.flushPendingSaves();
    m_store.sealNoteInOlderCopies(noteID);
    m_windows.announce(tr("Note locked"));
}

void NoteLocks::markNoteSealed(const QUuid &noteID)
{
    // Drops the cached key and any unlock still waiting, so an earlier request cannot open the
    // freshly sealed note.
    forgetUnlockState(noteID);
    dropPlainCopies(noteID);
}

void NoteLocks::dropPlainCopies(const QUuid &noteID)
{
    // The preview was drawn from the readable note and would still show it after the seal.
    m_windows.fullPicturePreviewCache().remove(noteID);
}
