/*
 * Checks what happens to owed cloud deletions when the signed-in account changes. A switch
 * archives the open deletions under the previous account's name and brings back those archived for
 * the new one. Each test starts a store on notes written to disk, deletes some, switches accounts,
 * and compares the store's memory with the pending-work file. A switch that cannot be saved must
 * change neither the account nor the lists.
 */
#include "IdleCloudSync.h"
#include "StoreFixture.h"
#include "store/cloud/CloudPendingWork.h"

#include <QtCore/QFile>

namespace {

class AccountSwitchTest : public StoreFixture
{
protected:
    static constexpr auto pendingFile = "ck-pending-deletes.json";

    // Set in the constructor, so it is in place before a test body starts the store.
    AccountSwitchTest() { cloudSync = &sync; }

    NoteStore &startWith(const QList<NoteRecord> &notes)
    {
        writeNotesFile(QStringLiteral("notes.json"), notes);
        return startStore();
    }
    const QSet<QUuid> &deletedNotes() const { return store->syncBookkeeping().deletedNoteIDs; }
    // Reads the file, not the store's memory, so a test can tell a saved change from one merely
    // held. A helper that returns a value cannot use ASSERT, so unreadable bytes are reported and
    // an empty record returned.
    CloudPendingWork pendingOnDisk() const
    {
        const auto work = CloudPendingWork::decode(fileBytes(pendingFile));
        EXPECT_TRUE(work);
        return work.value_or(CloudPendingWork());
    }

    IdleCloudSync sync;
};

TEST_F(AccountSwitchTest, DeletionsFollowTheAccountTheyAreOwedTo)
{
    const NoteRecord first = note(QStringLiteral("first"));
    const NoteRecord second = note(QStringLiteral("second"));
    startWith({first, second});
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("A"), std::nullopt));
    store->deleteNote(first.id, false);
    store->deleteNote(second.id, false);
    ASSERT_TRUE(store->flushPendingSaves());

    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("B"), std::nullopt));
    EXPECT_TRUE(deletedNotes().isEmpty());
    EXPECT_EQ(pendingOnDisk().accountRecordName, QStringLiteral("B"));
    const QList<QUuid> archivedForA = pendingOnDisk().archivedDeletions.value("A").notes;
    // Compared as sets, so the order in which the archive lists the two notes does not matter.
    EXPECT_EQ(QSet<QUuid>(archivedForA.cbegin(), archivedForA.cend()),
              (QSet<QUuid>{first.id, second.id}));

    store->insertNote(second); // exists again while B is signed in
    // The stored account is B, so the fallback name must not be used: the archive gains an entry
    // for B, though nothing was deleted while B was signed in.
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("A"), QStringLiteral("ignored")));
    // Only the first deletion returns; restoring the second would delete a note that has been
    // inserted again.
    EXPECT_EQ(deletedNotes(), QSet<QUuid>{first.id});
    EXPECT_FALSE(store->archivedCloudDeletions().contains(QStringLiteral("A")));
    EXPECT_TRUE(store->archivedCloudDeletions().contains(QStringLiteral("B")));
    EXPECT_EQ(pendingOnDisk().notes, QList<QUuid>{first.id});
}

TEST_F(AccountSwitchTest, TheSameAccountKeepsItsDeletionsAndRewritesTheFile)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    startWith({doomed});
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("A"), std::nullopt));
    store->deleteNote(doomed.id, false);
    ASSERT_TRUE(store->flushPendingSaves());
    QFile::remove(path(pendingFile));
    store->loadPendingCloudDeletes(); // memory still owes the deletion: written again

    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("A"), std::nullopt));

    // Going from A to A must not pass through the archive: the deletion stays open and no entry
    // for A appears.
    EXPECT_EQ(deletedNotes(), QSet<QUuid>{doomed.id});
    EXPECT_FALSE(store->archivedCloudDeletions().contains(QStringLiteral("A")));
    EXPECT_EQ(pendingOnDisk().notes, QList<QUuid>{doomed.id});
}

TEST_F(AccountSwitchTest, WithoutAnyKnownAccountTheDeletionsAreArchivedUnderTheEmptyName)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    startWith({doomed});
    store->deleteNote(doomed.id, false);

    // Neither a stored account nor a fallback exists here, yet the deletion must not be handed to
    // B.
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("B"), std::nullopt));

    EXPECT_TRUE(deletedNotes().isEmpty());
    EXPECT_EQ(store->archivedCloudDeletions().value(QString()).notes, QList<QUuid>{doomed.id});
}

TEST_F(AccountSwitchTest, TheFallbackNamesThePreviousAccountWhenNoneIsStored)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    startWith({doomed});
    store->deleteNote(doomed.id, false);

    // No switch came before, so the fallback supplies the name that the deletion is archived
    // under.
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("B"), QStringLiteral("A")));

    EXPECT_EQ(store->archivedCloudDeletions().value(QStringLiteral("A")).notes,
              QList<QUuid>{doomed.id});
}

TEST_F(AccountSwitchTest, ASwitchThatCannotBeWrittenLeavesEverythingAsItWas)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    startWith({doomed});
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("B"), std::nullopt));
    store->deleteNote(doomed.id, false);
    ASSERT_TRUE(store->switchPendingCloudWork(QStringLiteral("A"), std::nullopt));
    // A copy taken before the failing switch. It holds a deletion owed to B, so a switch that had
    // gone halfway would show as a missing entry.
    const QMap<QString, CloudDeletionIntent> archive = store->archivedCloudDeletions();
    ASSERT_EQ(archive.value(QStringLiteral("B")).notes, QList<QUuid>{doomed.id});
    // The file reads as absent, but a write would land in a folder that does not exist.
    QFile::remove(path(pendingFile));
    // The link needs the file's name, which is why the file is removed first.
    ASSERT_TRUE(QFile::link(path("missing/folder/pending.json"), path(pendingFile)));

    EXPECT_FALSE(store->switchPendingCloudWork(QStringLiteral("B"), std::nullopt));

    EXPECT_TRUE(store->cloudPendingDeletesSaveFailed());
    EXPECT_EQ(store->cloudPendingAccountRecordName(), QStringLiteral("A"));
    EXPECT_EQ(store->archivedCloudDeletions(), archive);
    // Still empty: B's archived deletion must not become active when the switch fails.
    EXPECT_TRUE(deletedNotes().isEmpty());
}

TEST_F(AccountSwitchTest, NoSwitchWithoutANameOrWhileSavesAreSuspended)
{
    startWith({});
    EXPECT_FALSE(store->switchPendingCloudWork(QString(), std::nullopt));
    store->suspendSaves();
    EXPECT_FALSE(store->switchPendingCloudWork(QStringLiteral("B"), std::nullopt));
    // Neither refused switch may leave an account name behind, so the store still knows none.
    EXPECT_EQ(store->cloudPendingAccountRecordName(), std::nullopt);
}

} // namespace
