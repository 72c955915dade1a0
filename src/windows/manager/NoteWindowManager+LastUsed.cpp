/*
 * Passes the news that a note was shown to the peek services, the last-viewed record and the lock
 * timestamps, and decides whether a note is sealed from its stored lock flag and the observed set
 * of unlocked notes.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"

void NoteWindowManager::recordLastViewed(const QUuid &noteID)
{
    room<LastViewedNote>().recordLastViewed(noteID);
}

std::optional<QUuid> NoteWindowManager::lastUsedNoteID()
{
    return room<LastViewedNote>().resolveLastViewedNoteID();
}

void NoteWindowManager::noteDidShow(const QUuid &noteID)
{
    if (PeekServices *peeks = room<PeekShortcut>().peekIfMade())
        peeks->noteDidShow(noteID);
    recordLastViewed(noteID);
    room<NoteLocks>().touchUnlockTimestamp(noteID);
}

bool NoteWindowManager::isNoteSealed(const QUuid &noteID) const
{
    // An unknown note counts as not sealed, so false does not prove that the note exists.
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    return record && isNoteSealed(*record);
}

bool NoteWindowManager::isNoteSealed(const NoteRecord &record) const
{
    // Unlocking leaves isLocked true; the note's ID in the unlocked set is what lifts the seal.
    return record.isLocked && !room<ObservedNoteState>().unlockedNoteIDs.contains(record.id);
}
