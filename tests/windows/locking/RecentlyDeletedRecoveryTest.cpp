/*
 * Covers what happens to notes after deletion: which ones leave a copy, how copies are deleted for
 * good and how they are restored. Each test starts the manager with a recently deleted store
 * attached to its shell, deletes notes through the manager and compares the live store, the kept
 * copies and the keychain. A locked note's key has to last as long as a copy sealed with it, and
 * deleting such a note needs the owner's approval.
 */
#include "TestShell.h"
#include "locking/LockedNotesFixture.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/notes/NoteDeletion.h"

using Outcome = DeviceOwnerAuthentication::Outcome;

class RecentlyDeletedRecoveryTest : public LockedNotesFixture
{
protected:
    TestDesktop &startWithRecentlyDeleted(const QList<NoteRecord> &notes)
    {
        TestDesktop &windows = start(notes);
        recentlyDeleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
        // The shell gets a plain pointer while the fixture keeps ownership, which fixes the order
        // of the teardown.
        windows.shell().deletion.recentlyDeleted = recentlyDeleted.get();
        return windows;
    }

    bool isKept(const QUuid &noteID) const { return recentlyDeleted->entryByID(noteID).has_value(); }

    void TearDown() override
    {
        // The desktop goes first because its shell still points at the deleted store. That store
        // is built over the notes store and the scheduler, so it goes before the base class tears
        // down.
        desktop.reset();
        recentlyDeleted.reset();
        LockedNotesFixture::TearDown();
    }

    std::unique_ptr<RecentlyDeletedStore> recentlyDeleted;
};

TEST_F(RecentlyDeletedRecoveryTest, ABlankNoteGoesWithoutACopyUnlessItIsLocked)
{
    const NoteRecord blank = note(QString(), {100, 100, 330, 480});
    NoteRecord blankLocked = sealedNote(note(QString(), {500, 100, 330, 480}), crypto);
    TestDesktop &windows = startWithRecentlyDeleted({blank, blankLocked});
    // Deleting succeeds even though no copy is kept: an empty note has nothing to recover.
    EXPECT_TRUE(windows.room<NoteDeletion>().deleteNote(blank.id));
    EXPECT_FALSE(isKept(blank.id));
    windows.room<NoteDeletion>().deleteNoteNow(blankLocked.id);
    owner.answer(Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(blankLocked.id));
    EXPECT_TRUE(isKept(blankLocked.id)) << "its empty fields say nothing of its sealed body";
    EXPECT_TRUE(storedKeyItem(blankLocked.id)) << "the copy keeps its key";
}

TEST_F(RecentlyDeletedRecoveryTest, DeletingForGoodAsksOnceForAnyLockedNoteAndTakesItsKey)
{
    const NoteRecord first = note(QStringLiteral("one"), {100, 100, 330, 480});
    const NoteRecord locked = sealedNote(pinNote(), crypto);
    const NoteRecord third = note(QStringLiteral("three"), {900, 100, 330, 480});
    TestDesktop &windows = startWithRecentlyDeleted({first, locked, third});
    for (const NoteRecord &record : {first, third})
        ASSERT_TRUE(windows.room<NoteDeletion>().deleteNote(record.id));
    windows.room<NoteDeletion>().deleteNoteNow(locked.id);
    owner.answer(Outcome::Authenticated);
    ASSERT_EQ(recentlyDeleted->entries().size(), 3);
    // Forgets the question asked for deleting the locked note, so the counts below cover permanent
    // deletion alone.
    owner.reasons.clear();

    // The first ID is listed twice, and a repeated ID must do no harm: four IDs stand for three
    // copies.
    const QList<QUuid> ids{first.id, locked.id, third.id, first.id};
    windows.room<NoteLocks>().permanentlyDeleteDeletedNotes(ids);
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Permanently delete locked note")});
    owner.answer(Outcome::Refused);
    EXPECT_EQ(recentlyDeleted->entries().size(), 3) << "cancelling keeps the whole batch";
    EXPECT_TRUE(storedKeyItem(locked.id));

    windows.room<NoteLocks>().permanentlyDeleteDeletedNotes(ids);
    owner.answer(Outcome::Authenticated);
    EXPECT_TRUE(recentlyDeleted->entries().isEmpty());
    // The key is deleted in its own time, after the copies have gone, so this is waited for.
    EXPECT_TRUE(processEventsUntil([&] { return !storedKeyItem(locked.id); }))
        << "the locked note's key goes with it";

    // Unlocked notes alone go without a question.
    const NoteRecord more = note(QStringLiteral("more"), {100, 600, 330, 480});
    store->insertNote(more);
    ASSERT_TRUE(windows.room<NoteDeletion>().deleteNote(more.id));
    windows.room<NoteLocks>().emptyRecentlyDeleted();
    EXPECT_TRUE(recentlyDeleted->entries().isEmpty());
    // The two questions are the refused and the approved one above; emptying the list added none.
    EXPECT_EQ(owner.reasons.size(), 2);
}

TEST_F(RecentlyDeletedRecoveryTest, RestoringPutsTheNoteBackAndKeepsADifferentOneBesideALiveNote)
{
    const NoteRecord kept = note(QStringLiteral("kept"), {100, 100, 330, 480});
    TestDesktop &windows = startWithRecentlyDeleted({kept});
    ASSERT_TRUE(windows.room<NoteDeletion>().deleteNote(kept.id));
    // Copied out before restoring, because restoring removes the entry from the store.
    const DeletedNoteEntry entry = *recentlyDeleted->entryByID(kept.id);
    // The ID is free again, so the note comes back under its own.
    EXPECT_EQ(windows.room<NoteLocks>().restoreDeletedNote(entry), kept.id);
    EXPECT_EQ(stored(kept.id).text, QStringLiteral("kept"));
    EXPECT_TRUE(windows.window(kept.id));
    EXPECT_FALSE(isKept(kept.id));

    // The live note has moved on since its copy was made.
    ASSERT_TRUE(windows.room<NoteDeletion>().deleteNote(kept.id));
    const DeletedNoteEntry again = *recentlyDeleted->entryByID(kept.id);
    NoteRecord live = kept;
    live.text = QStringLiteral("written since");
    store->insertNote(live);
    // The ID is taken by a note with other text. Restoring over it would lose what was written
    // since, so the copy comes back under a new ID.
    const std::optional<QUuid> restored = windows.room<NoteLocks>().restoreDeletedNote(again);
    ASSERT_TRUE(restored);
    EXPECT_NE(*restored, kept.id);
    EXPECT_EQ(stored(*restored).text, QStringLiteral("kept"));
    EXPECT_EQ(stored(kept.id).text, QStringLiteral("written since"));
    EXPECT_FALSE(isKept(kept.id));

    // The same note again: only its stale copy goes.
    ASSERT_TRUE(windows.room<NoteDeletion>().deleteNote(*restored));
    const DeletedNoteEntry stale = *recentlyDeleted->entryByID(*restored);
    // This live note has the ID and the text of the copy, so restoring has nothing to add: it
    // returns the same ID and the count stays at two.
    NoteRecord same = stored(kept.id);
    same.id = *restored;
    same.text = QStringLiteral("kept");
    store->insertNote(same);
    EXPECT_EQ(windows.room<NoteLocks>().restoreDeletedNote(stale), *restored);
    EXPECT_FALSE(isKept(*restored));
    EXPECT_EQ(store->notes().size(), 2);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(RecentlyDeletedRecoveryTest, ALockedCopyBesideALiveNoteOpensWithItsOwnKey)
{
    const NoteRecord locked = sealedNote(pinNote(), crypto);
    TestDesktop &windows = startWithRecentlyDeleted({locked});
    windows.room<NoteDeletion>().deleteNoteNow(locked.id);
    owner.answer(Outcome::Authenticated);
    const DeletedNoteEntry entry = *recentlyDeleted->entryByID(locked.id);
    store->insertNote(sealedNote(note(QStringLiteral("other"), {500, 100, 330, 480}), crypto));
    // This record was sealed under an ID of its own. It takes over the deleted note's ID, and its
    // payload is sealed again with the key stored under that ID, so the live note and the copy
    // share one keychain item.
    NoteRecord live = sealedNote(note(QStringLiteral("live one"), {100, 100, 330, 480}), crypto);
    live.id = locked.id;
    live.encryptedPayload = NoteCrypto::seal("{}", *storedKeyItem(locked.id)).value();
    store->insertNote(live);

    const std::optional<QUuid> restored = windows.room<NoteLocks>().restoreDeletedNote(entry);
    ASSERT_TRUE(restored);
    ASSERT_NE(*restored, locked.id);
    // Keys are looked up by note ID, so the restored note needs the key stored under its new ID as
    // well. The live note keeps its own item; moving the key instead of copying it would leave
    // that note unopenable.
    EXPECT_EQ(storedKeyItem(*restored), storedKeyItem(locked.id));
    const auto payload =
        LockedNoteSealing::openPayload(*stored(*restored).encryptedPayload, *storedKeyItem(*restored));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->text, QStringLiteral("my pin 4321"));
}
