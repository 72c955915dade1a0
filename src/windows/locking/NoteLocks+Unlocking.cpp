/*
 * Opens a locked note: gets its key, decrypts the stored payload, gives the body to the store and
 * brings the note forward at its old scroll position. unlockNote registers a ticket and asks for
 * the key; finishUnlock takes the answer and checks the note afresh, since it may have changed
 * during the wait. Removing the ticket from m_pendingUnlocks, as forgetUnlockState does, cancels
 * the request. An open note keeps isLocked set; that it is open is recorded only in the observed
 * unlocked notes, and relocking and lock removal test both.
 */
#include "windows/locking/NoteLocks.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/StackServices.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

void NoteLocks::unlockNote(const QUuid &noteID, const QString &reason,
                           std::function<void(bool)> done)
{
    NoteCrypto *crypto = m_store.crypto();
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // Nothing to ask for. The report is true only when the note is locked and already open; a
    // second request during a pending one gets false at once and does not wait for the first.
    if (!crypto || !note || !note->isLocked || m_windows.isNoteUnlocked(noteID) ||
        m_pendingUnlocks.contains(noteID)) {
        if (done)
            done(note && note->isLocked && m_windows.isNoteUnlocked(noteID));
        return;
    }
    if (!note->encryptedPayload) {
        clearLockWithoutPayload(noteID);
        // False because the note is now an ordinary one, not an unlocked one; a caller that wanted
        // the lock off has nothing left to do.
        if (done)
            done(false);
        return;
    }
    // Counting starts at 1, which leaves 0 free: finishUnlock reads 0 for a note without a pending
    // entry, so a cancelled request matches no ticket.
    const quint64 ticket = ++m_lastUnlockTicket;
    // Entered before the key is requested, so even an immediate answer would find its ticket.
    m_pendingUnlocks.insert(noteID, ticket);
    crypto->retrieveKey(
        noteID, reason, m_windows.authentication(), this,
        [this, noteID, ticket, done = std::move(done)](const NoteCrypto::KeyResult &key) {
            finishUnlock(noteID, ticket, key, done);
        });
}

void NoteLocks::finishUnlock(const QUuid &noteID, quint64 ticket,
                             const std::expected<QByteArray, NoteCryptoError> &key,
                             const std::function<void(bool)> &done)
{
    const auto report = [&done](bool unlocked) {
        if (done)
            done(unlocked);
    };
    // Forgotten while the owner was asked (sealed, its body replaced, deleted): the answer
    // opens nothing, and the key it cached goes unless the note is open anyway.
    if (m_pendingUnlocks.value(noteID) != ticket) {
        if (key && !m_windows.isNoteUnlocked(noteID))
            m_store.crypto()->forget(noteID);
        report(m_windows.isNoteUnlocked(noteID));
        return;
    }
    // Removed before the outcome is known; left in after a failure, it would make unlockNote turn
    // away every later try.
    m_pendingUnlocks.remove(noteID);
    if (!key) {
        failUnlock(noteID, key.error());
        report(false);
        return;
    }
    // The note may have changed while the owner was asked.
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note || !note->isLocked) {
        m_store.crypto()->forget(noteID);
        report(false);
        return;
    }
    if (!note->encryptedPayload) {
        clearLockWithoutPayload(noteID);
        report(false);
        return;
    }
    // Already open by now: applying the sealed payload could put an older body over edits made
    // since.
    if (m_windows.isNoteUnlocked(noteID)) {
        report(true);
        return;
    }
    // The payload comes from the record just read, not from the one unlockNote saw, so a body
    // replaced during the wait is the one that opens.
    const auto payload = LockedNoteSealing::openPayload(*note->encryptedPayload, *key);
    if (!payload) {
        failUnlock(noteID, NoteCryptoError::decryptionFailed);
        report(false);
        return;
    }
    // The body goes in before presentUnlockedNote, which notes the store's content revision; the
    // noted revision would otherwise predate the opened body.
    m_store.applyUnlockedBody(noteID, *payload);
    presentUnlockedNote(noteID);
    report(true);
}

void NoteLocks::failUnlock(const QUuid &noteID, NoteCryptoError error)
{
    switch (error) {
    // The owner chose to stop, so no alert follows.
    case NoteCryptoError::authenticationCancelled:
        return;
    case NoteCryptoError::keyMissing:
        showLockAlert(AlertRequest::Style::Warning,
                      tr("This locked note can’t be opened on this computer"),
                      tr("Its key is kept in the keyring of the computer that locked it, and "
                         "keyrings don’t travel with cloud sync. Open the note on that computer, "
                         "or remove its lock there."));
        return;
    default:
        // A key that did not open the note is not kept for the next try, unless the note is open
        // and still needs it for sealing.
        if (!m_windows.isNoteUnlocked(noteID))
            m_store.crypto()->forget(noteID);
        showLockAlert(AlertRequest::Style::Warning, tr("Couldn’t unlock this note"),
                      tr("Mirvo did not change the note. Make sure the keyring on this computer is "
                         "unlocked, then try again."));
        return;
    }
}

void NoteLocks::clearLockWithoutPayload(const QUuid &noteID)
{
    m_store.updateNote(noteID, [](NoteRecord &record) { record.isLocked = false; });
}

void NoteLocks::presentUnlockedNote(const QUuid &noteID)
{
    ObservedNoteState &observed = m_windows.room<ObservedNoteState>();
    observed.setUnlockedNoteIDs(observed.unlockedNotes() + QSet<QUuid>{noteID});
    m_unlockTimestamps.insert(noteID, m_scheduler.clock().suspendAwareNow());
    m_unlockedContentRevisions.insert(noteID, m_store.contentRevision(noteID));
    startIdleRelockTimer();
    // A stack holding the note comes first, and its own window only if there is none. With
    // neither, the note is unlocked without anything being raised.
    if (!m_windows.stack().raiseStackHolding(noteID)) {
        if (NoteWindow *noteWindow = m_windows.window(noteID)) {
            m_windows.activateApplication();
            m_windows.showNoteWindow(*noteWindow, noteID, true, false);
            m_windows.clearUserHidden(noteID);
        }
    }
    if (const auto offset = m_scrollOffsetBeforeLock.find(noteID);
        offset != m_scrollOffsetBeforeLock.end()) {
        // Copied out before the erase, which invalidates the iterator. Each remembered offset
        // serves one unlock.
        const int wanted = offset.value();
        m_scrollOffsetBeforeLock.erase(offset);
        restoreScrollOffset(noteID, scrollRestoreAttempts, wanted);
    }
}

void NoteLocks::rememberScrollOffsetBeforeLock(const QUuid &noteID)
{
    const MirvoTextView *view = m_windows.liveTextView(noteID);
    // Without a live editor in a scroll area nothing new is remembered.
    if (QScrollArea *scroller = view ? enclosingScrollArea(*view) : nullptr)
        m_scrollOffsetBeforeLock.insert(noteID, scroller->verticalScrollBar()->value());
}

// Each run waits scrollRestoreRetrySeconds first. Starting with 12 attempts left gives at most 13
// runs, the last with 0 left, so it gives up after about 13 × 0.04 = 0.52 seconds.
void NoteLocks::restoreScrollOffset(const QUuid &noteID, int attemptsLeft, int offset)
{
    // The unlocked editor lays its text out over a few turns: the offset may not exist yet.
    m_scheduler.schedule(Clock::seconds(scrollRestoreRetrySeconds), this,
                         [this, noteID, attemptsLeft, offset] {
                             const MirvoTextView *view = m_windows.liveTextView(noteID);
                             QScrollArea *scroller = view ? enclosingScrollArea(*view) : nullptr;
                             if (!scroller) {
                                 if (attemptsLeft > 0)
                                     restoreScrollOffset(noteID, attemptsLeft - 1, offset);
                                 return;
                             }
                             QScrollBar *bar = scroller->verticalScrollBar();
                             // With a wanted offset of 900 and a maximum of 400 it tries again; if
                             // the maximum is still 400 on the last run, the view goes to 400.
                             if (offset > bar->maximum() && attemptsLeft > 0) {
                                 restoreScrollOffset(noteID, attemptsLeft - 1, offset);
                                 return;
                             }
                             bar->setValue(std::min(offset, bar->maximum()));
                         });
}
