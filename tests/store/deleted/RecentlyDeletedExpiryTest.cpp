/*
 * Covers the ways an entry leaves Recently Deleted: the expiry timer, activation of the program,
 * removal by hand, the return of its note, and a reset of the store. The tests insert notes with
 * attachment files, delete them through the fixture, trigger one of these ways, and then look at
 * the entry list, the index, the package folder and the trash. The image id held in `shared` runs
 * through most of them, because a file may only go when no live note and no remaining entry names
 * it.
 */
#include "RecentlyDeletedFixture.h"

#include <QtCore/QFileInfo>

namespace {

class RecentlyDeletedExpiryTest : public RecentlyDeletedFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: it writes the notes file that the store started by
        // launch() should find.
        RecentlyDeletedFixture::SetUp();
        launch();
    }

    // A note with a video of its own and an image it shares with `keeper`.
    NoteRecord noteWithFiles(const QString &text)
    {
        // Only the video's file is written here. A test that looks at the shared image must write
        // that file itself or call SetUpKeeper.
        NoteRecord record = note(text);
        FloatingVideo video;
        video.id = Identifier::make();
        video.fileExtension = QStringLiteral("MOV");
        writeAttachment(video.id, QStringLiteral("mov"), "video");
        FloatingImage image;
        image.id = shared;
        record.floatingVideos = {video};
        record.floatingImages = {image};
        store->insertNote(record);
        return record;
    }

    // GoogleTest does not call this by itself; a test that wants a live note to hold the shared
    // image calls it before deleting others.
    void SetUpKeeper()
    {
        FloatingImage image;
        image.id = shared;
        keeper.floatingImages = {image};
        writeAttachment(shared, QStringLiteral("png"), "shared");
        store->insertNote(keeper);
    }

    QUuid shared = Identifier::make();
    NoteRecord keeper = note(QStringLiteral("keeper"));
};

TEST_F(RecentlyDeletedExpiryTest, ThirtyDaysLaterTheEntryAndItsOwnFilesGoToTheTrash)
{
    SetUpKeeper();
    const NoteRecord doomed = noteWithFiles(QStringLiteral("doomed"));
    const QUuid video = doomed.floatingVideos.first().id;
    deleteNote(doomed.id);
    deleted->startExpiry();
    ASSERT_EQ(listedIDs(), QList<QUuid>{doomed.id});

    // Retention is 2592000 seconds, so this stops at 2570400, and the second step of 21600 reaches
    // the expiry exactly. The scheduler fires the timers that fall due on the way.
    scheduler.advanceSeconds(DeletedNoteEntry::retentionSeconds - 6 * 3600);
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id}) << "six hours before its time";
    scheduler.advanceSeconds(6 * 3600);

    EXPECT_TRUE(deleted->entries().isEmpty());
    EXPECT_TRUE(indexedIDs().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(package(doomed.id)));
    // The whole trash list is compared, so the shared image turning up there would fail the test
    // too.
    EXPECT_EQ(trash.trashed, QStringList{Identifier::text(video) + QStringLiteral(".mov")});
    EXPECT_EQ(bytesOf(attachment(shared, QStringLiteral("png"))), "shared")
        << "a live note still uses it";
    EXPECT_TRUE(store->recentlyDeletedAttachmentIDs().isEmpty());
}

TEST_F(RecentlyDeletedExpiryTest, AnEntryGoesAtItsExpiryAndNotASecondBefore)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    store->insertNote(doomed);
    const DeletedNoteEntry entry = deleteNote(doomed.id, Date(launchTime));
    // expire() takes the moment to judge by, so the limit can be tested without moving the clock.
    // The limit is inclusive: one second before expiresAt the entry stays, at expiresAt it goes.
    deleted->expire(entry.expiresAt.addingSeconds(-1));
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id});
    deleted->expire(entry.expiresAt);
    EXPECT_TRUE(deleted->entries().isEmpty());
}

TEST_F(RecentlyDeletedExpiryTest, AFileTwoEntriesShareGoesWithTheSecond)
{
    const NoteRecord first = noteWithFiles(QStringLiteral("first"));
    const NoteRecord second = noteWithFiles(QStringLiteral("second"));
    // Both notes leave the store below and no keeper is inserted, so from then on only the two
    // entries hold this image.
    writeAttachment(shared, QStringLiteral("png"), "shared");
    deleteNote(first.id);
    deleteNote(second.id);

    ASSERT_TRUE(deleted->remove(first.id));
    EXPECT_TRUE(QFileInfo::exists(attachment(shared, QStringLiteral("png"))));
    ASSERT_TRUE(deleted->remove(second.id));
    EXPECT_FALSE(QFileInfo::exists(attachment(shared, QStringLiteral("png"))));
    EXPECT_TRUE(trash.trashed.contains(Identifier::text(shared) + QStringLiteral(".png")));
    EXPECT_FALSE(deleted->remove(second.id)) << "no such entry any more";
}

TEST_F(RecentlyDeletedExpiryTest, APackageThatCannotBeRemovedKeepsItsEntry)
{
    writeAttachment(shared, QStringLiteral("png"), "shared");
    QList<QUuid> ids;
    for (const char *text : {"one", "two", "three"}) {
        const NoteRecord record = noteWithFiles(QString::fromLatin1(text));
        deleteNote(record.id);
        ids.append(record.id);
    }
    const QString stuck = package(ids.at(1));
    // Replaces the removal of package folders so that one path fails while the others are really
    // deleted. The lambda captures `stuck` by reference, so it may only be called while this test
    // body runs.
    deleted->setTreeRemover([&](const QString &path) -> std::expected<void, QString> {
        if (path == stuck)
            return std::unexpected(QStringLiteral("Operation not permitted"));
        if (auto removed = RecentlyDeletedFiles::removeTree(path); !removed)
            return std::unexpected(removed.error().describe());
        return {};
    });
    // Comparing the raw bytes shows that a failed removal leaves the index untouched, not merely
    // that the entry is still in it.
    const QByteArray indexBefore = bytesOf(root() + QStringLiteral("/index.json"));
    EXPECT_FALSE(deleted->remove(ids.at(1)));
    EXPECT_EQ(bytesOf(root() + QStringLiteral("/index.json")), indexBefore);

    // One failure must not stop the rest: the entries before and after the stuck one still go,
    // from the list as well as from the index.
    deleted->removeAll();
    EXPECT_EQ(listedIDs(), QList<QUuid>{ids.at(1)});
    EXPECT_EQ(indexedIDs(), QStringList{Identifier::text(ids.at(1))});
    EXPECT_TRUE(QFileInfo::exists(attachment(shared, QStringLiteral("png"))))
        << "the stuck entry still protects the image it names";
    EXPECT_TRUE(store->recentlyDeletedAttachmentIDs().contains(shared));
}

TEST_F(RecentlyDeletedExpiryTest, EntriesOfLiveNotesGoButTheirFilesStay)
{
    const NoteRecord back = noteWithFiles(QStringLiteral("back"));
    const QUuid video = back.floatingVideos.first().id;
    deleteNote(back.id);
    // The note is now live while its entry still exists, which is the state
    // dropEntriesOfLiveNotes() clears up.
    store->insertNote(back); // as sync brings it back

    store->suspendSaves();
    deleted->dropEntriesOfLiveNotes();
    EXPECT_EQ(listedIDs(), QList<QUuid>{back.id}) << "not while the store cannot save";

    // A fresh store is needed because the old one has its saves suspended. The note is inserted
    // again, and this time startExpiry() does the dropping.
    launch();
    store->insertNote(back);
    deleted->startExpiry();
    EXPECT_TRUE(deleted->entries().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(package(back.id)));
    // The package goes, but the video belongs to the live note again, so nothing may reach the
    // trash.
    EXPECT_TRUE(QFileInfo::exists(attachment(video, QStringLiteral("mov"))));
    EXPECT_TRUE(trash.trashed.isEmpty());
}

TEST_F(RecentlyDeletedExpiryTest, ExpiryStartsOnceAndRunsAtActivation)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    store->insertNote(doomed);
    const DeletedNoteEntry entry = deleteNote(doomed.id);
    // Called before the count is taken, so anything it schedules is already in pendingBefore, and
    // the difference below comes from startExpiry() alone.
    deleted->applicationDidBecomeActive();
    const qsizetype pendingBefore = scheduler.pendingCount();
    deleted->startExpiry();
    deleted->startExpiry();
    EXPECT_EQ(scheduler.pendingCount(), pendingBefore + 1) << "one timer";

    // This moves the clock without running due timers, unlike advanceSeconds(). The entry is
    // therefore past its time but still listed until activation triggers the check.
    scheduler.manualClock().advance(Clock::seconds(DeletedNoteEntry::retentionSeconds));
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id}) << "the timer has not fired yet";
    deleted->applicationDidBecomeActive();
    EXPECT_TRUE(deleted->entries().isEmpty());
}

TEST_F(RecentlyDeletedExpiryTest, AResetRemovesEveryEntryForGood)
{
    const NoteRecord doomed = noteWithFiles(QStringLiteral("doomed"));
    const QUuid video = doomed.floatingVideos.first().id;
    deleteNote(doomed.id);
    // The reset is asked of the notes store, not of `deleted`, yet it must empty both the list and
    // the folder. Files that only the entry used go to the trash.
    store->resetAllLocalData();
    EXPECT_TRUE(deleted->entries().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(package(doomed.id)));
    EXPECT_TRUE(trash.trashed.contains(Identifier::text(video) + QStringLiteral(".mov")));
}

} // namespace
