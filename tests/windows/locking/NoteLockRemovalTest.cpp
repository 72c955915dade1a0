/*
 * Takes the lock off sealed and unlocked notes and follows the record in memory, the copy on disk
 * and the key in the keychain. The owner has to agree each time, even for a note already open. The
 * order matters: the plain text must reach the disk before the key is deleted, or a sealed copy
 * could be left that nothing opens.
 */
#include "locking/LockedNotesFixture.h"
#include "windows/locking/NoteLocks.h"

using Outcome = DeviceOwnerAuthentication::Outcome;

class NoteLockRemovalTest : public LockedNotesFixture
{};

TEST_F(NoteLockRemovalTest, ASealedNoteAsksOnceAndCancellingKeepsItSealed)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    windows.room<NoteLocks>().removeLockFromNote(sealed.id);
    ASSERT_TRUE(ownerIsAsked());
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock to remove the lock")});
    owner.answer(Outcome::Refused);
    EXPECT_TRUE(stored(sealed.id).isLocked);
    EXPECT_TRUE(windows.isNoteSealed(sealed.id));
    // A refusal is the owner's own choice, so no alert reports it.
    EXPECT_TRUE(alerts.isEmpty());

    windows.room<NoteLocks>().removeLockFromNote(sealed.id);
    ASSERT_TRUE(ownerIsAsked(2));
    owner.answer(Outcome::Authenticated);
    EXPECT_EQ(owner.reasons.size(), 2) << "one question opens the note and takes the lock off";
    const NoteRecord plain = stored(sealed.id);
    EXPECT_FALSE(plain.isLocked);
    EXPECT_FALSE(plain.encryptedPayload);
    EXPECT_EQ(plain.text, QStringLiteral("my pin 4321"));
    EXPECT_FALSE(storedKeyItem(sealed.id));
    // The note now counts as plain, not as unlocked, so nothing is left for the idle sweep to
    // relock.
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
    EXPECT_FALSE(windows.room<NoteLocks>().isIdleRelockSweepScheduled());
    // No debounced save is run here: removing the lock has itself written the notes.
    EXPECT_EQ(notesOnDisk().first().text, QStringLiteral("my pin 4321"))
        << "saved before the key went";
}

TEST_F(NoteLockRemovalTest, AnUnlockedNoteAsksAgainAndAPromptOvertakenByARelockRemovesNothing)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    windows.room<NoteLocks>().removeLockFromNote(sealed.id);
    // No waiting is needed: the note is already open, so the question comes within the call.
    ASSERT_EQ(owner.reasons.size(), 2);
    EXPECT_EQ(owner.reasons.last(), QStringLiteral("Unlock to remove the lock"));
    // The relock overtakes the open question. The approval that follows was given for an unlocked
    // note, so it must neither remove the lock nor delete the key the sealed body needs.
    EXPECT_TRUE(windows.room<NoteLocks>().relockNote(sealed.id));
    owner.answer(Outcome::Authenticated);
    EXPECT_TRUE(stored(sealed.id).isLocked);
    EXPECT_TRUE(storedKeyItem(sealed.id));

    // After a fresh unlock the same request goes through, so the overtaken one has left nothing
    // behind that blocks it.
    unlock(sealed.id);
    windows.room<NoteLocks>().removeLockFromNote(sealed.id);
    owner.answer(Outcome::Authenticated);
    EXPECT_FALSE(stored(sealed.id).isLocked);
    EXPECT_FALSE(storedKeyItem(sealed.id));
}

TEST_F(NoteLockRemovalTest, AFailedSaveKeepsTheKeyOfTheSealedCopyOnDisk)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    // With writes failing, memory and disk part: the note is plain in memory while the disk still
    // holds the sealed copy. Deleting the key now would make that copy unreadable after a restart.
    writer.failWrites = true;
    windows.room<NoteLocks>().removeLockFromNote(sealed.id);
    owner.answer(Outcome::Authenticated);
    EXPECT_FALSE(stored(sealed.id).isLocked);
    EXPECT_TRUE(storedKeyItem(sealed.id));
    EXPECT_TRUE(notesOnDisk().first().isLocked);
}
