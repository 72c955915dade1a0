/*
 * Takes the lock off a note after the owner has authenticated, with the manager's own
 * unlockedNoteIDs deciding the route. A note outside that set is unlocked first, and a note in it
 * only needs the authentication. Both end in clearLockOfNote, which checks the note again before
 * changing it.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "platform/security/OwnerReasons.h"
#include "store/NoteStore.h"

void NoteWindowManager::removeLockFromNote(const QUuid &noteID)
{
    if (unlockedNoteIDs.contains(noteID)) {
        removeLockFromUnlockedNote(noteID);
        return;
    }
    // One question opens the note and takes its lock off.
    unlockNote(noteID, OwnerReasons::removeLock.text(),
               [self = QPointer(this), noteID](bool unlocked) {
                   // False, as after a cancelled question, leaves the lock in place. The guarded
                   // pointer covers a manager destroyed before the answer.
                   if (self && unlocked)
                       self->clearLockOfNote(noteID);
               });
}

void NoteWindowManager::removeLockFromUnlockedNote(const QUuid &noteID)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note || !note->isLocked || !unlockedNoteIDs.contains(noteID))
        return;
    NoteCrypto::authenticate(authentication(), OwnerReasons::removeLock.text(), this,
                             [this, noteID](bool authenticated) {
                                 if (!authenticated)
                                     return;
                                 // Closed only after a positive answer, so a refusal leaves an
                                 // open popover alone.
                                 closeContextPopover(noteID, true, true);
                                 clearLockOfNote(noteID);
                             });
}

void NoteWindowManager::clearLockOfNote(const QUuid &noteID)
{
    // Relocked, removed or changed while the owner was asked: nothing to take off.
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note || !note->isLocked || !unlockedNoteIDs.contains(noteID))
        return;
    // The plain body is stored before the unlock state goes; the result of the save does not hold
    // back the second step.
    storePlainBodyAndDeleteKey(noteID);
    forgetUnlockState(noteID);
}
