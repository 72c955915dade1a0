/*
 * Takes a note's lock off once the owner has authenticated, by two routes that meet in
 * clearLockOfNote. A closed note goes through unlockNote, whose callback carries on here; a note
 * already open is authenticated directly. The last step stores the plain body and then drops the
 * unlock state.
 */
#include "windows/locking/NoteLocks.h"

#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "platform/security/OwnerReasons.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtCore/QPointer>

void NoteLocks::removeLockFromNote(const QUuid &noteID)
{
    if (m_windows.isNoteUnlocked(noteID)) {
        removeLockFromUnlockedNote(noteID);
        return;
    }
    // One question opens the note and takes its lock off.
    unlockNote(noteID, OwnerReasons::removeLock.text(),
               [self = QPointer(this), noteID](bool unlocked) {
                   // The answer can come after this object is gone, hence the guarded pointer. A
                   // request made while another unlock of the note is pending gets false and
                   // leaves the lock on.
                   if (self && unlocked)
                       self->clearLockOfNote(noteID);
               });
}

void NoteLocks::removeLockFromUnlockedNote(const QUuid &noteID)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // Tested before asking, so no question appears for a note that has no lock to lose.
    if (!note || !note->isLocked || !m_windows.isNoteUnlocked(noteID))
        return;
    NoteCrypto::authenticate(m_windows.authentication(), OwnerReasons::removeLock.text(), this,
                             [this, noteID](bool authenticated) {
                                 if (!authenticated)
                                     return;
                                 m_windows.closeContextPopover(noteID, true, true, {});
                                 clearLockOfNote(noteID);
                             });
}

void NoteLocks::clearLockOfNote(const QUuid &noteID)
{
    // Relocked, removed or changed while the owner was asked: nothing to take off.
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note || !note->isLocked || !m_windows.isNoteUnlocked(noteID))
        return;
    storePlainBodyAndDeleteKey(noteID);
    // Runs even when the save failed: the key then stays in the keyring, but the note no longer
    // counts as unlocked.
    forgetUnlockState(noteID);
}
