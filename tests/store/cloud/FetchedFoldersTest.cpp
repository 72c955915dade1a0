/*
 * Runs a real store on temporary files and checks how fetched folder records and remote folder
 * deletions change it. Each store test writes preferences and notes through startWith, which also
 * starts the store, then calls the store's fetch or deletion entry points and compares memory,
 * disk and the upload bookkeeping. Note files are read back only after finishWrites, because notes
 * may still be being written when the call returns. The thread through the tests is that data from
 * the cloud must not be restamped or queued for upload again, save for a folder the cloud never
 * had.
 */
#include "StoreFixture.h"
#include "model/note/NoteFolder.h"
#include "store/cloud/FetchedFolders.h"
#include "store/files/DatedBackups.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtTest/QSignalSpy>

namespace {

class FetchedFoldersTest : public StoreFixture
{
protected:
    // Each call makes a new identifier, so two folders with the same name still count as
    // different. Both dates are fixed at 600000000, which lets a test build an equal or later
    // version by adding seconds to modifiedAt.
    static NoteFolder folder(const QString &name, qint64 order = 0)
    {
        NoteFolder f;
        f.id = Identifier::make();
        f.name = name;
        f.orderIndex = order;
        f.createdAt = Date(600000000);
        f.modifiedAt = Date(600000000);
        return f;
    }
    static NoteRecord filedNote(const QString &text, const QSet<QUuid> &folderIDs)
    {
        NoteRecord record = note(text);
        record.folderIDs = folderIDs;
        return record;
    }
    // Both files have to be written before startStore, since the store takes its starting state
    // from them. The filter matters only to tests that delete the folder it points at.
    NoteStore &startWith(const QList<NoteFolder> &folders, const QList<NoteRecord> &notes = {},
                         const FolderFilter &filter = FolderFilter::all())
    {
        AppPreferences preferences;
        preferences.folders = folders;
        preferences.lastFullPictureFolderFilter = filter;
        // expectNothingQueuedForUpload compares against this same date, so the two values must be
        // changed together.
        preferences.preferencesModifiedAt = Date(500000000);
        writeFile(QStringLiteral("preferences.json"),
                  serializeJson(Json<AppPreferences>::write(preferences)));
        writeNotesFile(QStringLiteral("notes.json"), notes);
        return startStore();
    }
    QList<QUuid> folderIDs() const
    {
        QList<QUuid> ids;
        for (const NoteFolder &f : store->preferences().folders)
            ids.append(f.id);
        return ids;
    }
    // Reads the file afresh on each call, so it shows what was really saved and not what the store
    // holds in memory. The result is dereferenced unchecked: call it only while a readable
    // preferences file exists.
    AppPreferences preferencesOnDisk() const
    {
        return *Json<AppPreferences>::read(
            QJsonDocument::fromJson(fileBytes(QStringLiteral("preferences.json"))).object());
    }
    QStringList folderDeletionBackups() const
    {
        return QDir(path(QStringLiteral("Backups")))
            .entryList({QStringLiteral("prefs-precloud-folderdelete-*.json")}, QDir::Files,
                       QDir::Name);
    }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on
    // with its next line.
    void finishWrites()
    {
        ASSERT_TRUE(processEventsUntil([this] { return !store->isWritingNotes(); }));
    }
    // Nothing fetched may be stamped or sent back.
    void expectNothingQueuedForUpload() const
    {
        const SyncBookkeeping &sync = store->syncBookkeeping();
        EXPECT_TRUE(sync.dirtyNoteIDs.isEmpty());
        EXPECT_TRUE(sync.dirtyFolderIDs.isEmpty());
        EXPECT_FALSE(sync.dirtyPreferences);
        // The date still being the one startWith wrote proves that applying the cloud's data did
        // not count as a local edit of the preferences.
        EXPECT_EQ(store->preferences().preferencesModifiedAt, Date(500000000));
    }
};

// Calls the merge directly, without a store. The incoming order is added, sameTime, later, yet the
// result is first, later, added: a replaced folder keeps its local position and an unknown one
// goes to the end.
TEST(FetchedFolders, MergeReplacesInPlaceOnlyWhatChangedStrictlyLaterAndAppendsTheNew)
{
    NoteFolder first;
    first.id = Identifier::make();
    first.createdAt = Date(100);
    // The copy keeps the creation date of 100, but its modification date of 200 is the one that
    // counts, so 201 is the smallest whole step that replaces it.
    NoteFolder second = first;
    second.id = Identifier::make();
    second.modifiedAt = Date(200);

    NoteFolder sameTime = first;
    sameTime.name = QStringLiteral("same time");
    sameTime.modifiedAt = Date(100); // effective date of `first` is its creation
    NoteFolder later = second;
    later.name = QStringLiteral("later");
    later.modifiedAt = Date(201);
    NoteFolder added;
    added.id = Identifier::make();

    const QList<NoteFolder> merged =
        FetchedFolders::merged({first, second}, {added, sameTime, later});
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0], first);
    EXPECT_EQ(merged[1], later);
    EXPECT_EQ(merged[2], added);
}

// Runs once with equal dates and once with the fetched folder one second newer. Only the second
// run may change the name, and it must emit foldersChanged exactly once.
TEST_F(FetchedFoldersTest, AFetchedFolderIsTakenOnlyWhenItChangedStrictlyLater)
{
    for (const double secondsLater : {0.0, 1.0}) {
        const NoteFolder local = folder(QStringLiteral("Local"));
        startWith({local});
        QSignalSpy changed(store.get(), &NoteStore::foldersChanged);
        NoteFolder fetched = local;
        fetched.name = QStringLiteral("Fetched");
        fetched.modifiedAt = local.modifiedAt->addingSeconds(secondsLater);

        store->applyFetchedFolders({fetched});

        const bool taken = secondsLater > 0;
        EXPECT_EQ(store->folderByID(local.id)->name, taken ? "Fetched" : "Local");
        EXPECT_EQ(preferencesOnDisk().folders.first().name, taken ? "Fetched" : "Local");
        EXPECT_EQ(changed.size(), taken ? 1 : 0);
        // The new name is already on disk at this point, so no delayed save may be left waiting.
        EXPECT_FALSE(store->isPreferencesSaveArmed());
        expectNothingQueuedForUpload();
        // Ends this round's store so that the next round starts a new one from freshly written
        // files.
        store.reset();
    }
}

// A fetched folder that is missing here could be new or could have been deleted here; the recorded
// deletion tells the two apart.
TEST_F(FetchedFoldersTest, NewFoldersAreAddedButOnesDeletedHereStayDeleted)
{
    const NoteFolder deletedHere = folder(QStringLiteral("Deleted here"));
    startWith({deletedHere});
    store->deleteFolder(deletedHere.id);
    const NoteFolder fresh = folder(QStringLiteral("Fresh"), 1);

    store->applyFetchedFolders({deletedHere, fresh});

    EXPECT_EQ(folderIDs(), QList<QUuid>{fresh.id});
    // Applied a second time because the first fetch must not use up the record of the deletion;
    // otherwise the folder would come back on the next fetch.
    store->applyFetchedFolders({deletedHere});
    EXPECT_EQ(folderIDs(), QList<QUuid>{fresh.id});
}

// resolveFolderConflict returns true when the local folder may overwrite the server's. It returns
// false when the server's version was taken, but also when nothing could be done, so the test
// checks the store's state after the calls that matter.
TEST_F(FetchedFoldersTest, TheServersFolderIsTakenWhenNewerElseTheLocalOneMayOverwriteIt)
{
    const NoteFolder local = folder(QStringLiteral("Local"));
    startWith({local});
    store->renameFolder(local.id, QStringLiteral("Renamed here"));
    const NoteFolder renamed = *store->folderByID(local.id);
    ASSERT_TRUE(store->syncBookkeeping().dirtyFolderIDs.contains(local.id));

    NoteFolder server = renamed;
    server.name = QStringLiteral("Server");
    // The server record here has an identifier of its own, so it is no version of the renamed
    // folder and gives no leave to overwrite.
    EXPECT_FALSE(store->resolveFolderConflict(renamed, folder(QStringLiteral("Other"))));
    EXPECT_TRUE(store->resolveFolderConflict(renamed, server)) << "same date";
    EXPECT_EQ(store->folderByID(local.id)->name, "Renamed here");

    // A commit that cannot reach the disk leaves the folder queued for upload.
    server.modifiedAt = renamed.modifiedAt->addingSeconds(5);
    const QString preferencesFile = path(QStringLiteral("preferences.json"));
    // Puts a directory with a child where the preferences file belongs, so the save fails. Had the
    // folder left the upload queue anyway, the local rename could be lost without either version
    // being stored.
    ASSERT_TRUE(QFile::remove(preferencesFile));
    ASSERT_TRUE(QDir().mkpath(preferencesFile + QStringLiteral("/blocker")));
    EXPECT_FALSE(store->resolveFolderConflict(renamed, server));
    EXPECT_TRUE(store->syncBookkeeping().dirtyFolderIDs.contains(local.id));

    // With the path free again the same call goes through. It returns false as before, but now the
    // server's name is in memory and on disk and the folder is no longer queued.
    ASSERT_TRUE(QDir(preferencesFile).removeRecursively());
    EXPECT_FALSE(store->resolveFolderConflict(renamed, server));
    EXPECT_EQ(store->folderByID(local.id)->name, "Server");
    EXPECT_EQ(preferencesOnDisk().folders.first().name, "Server");
    EXPECT_FALSE(store->syncBookkeeping().dirtyFolderIDs.contains(local.id));
}

// The second argument says whether the initial seed is done, the third lists the folders the cloud
// is known to have had. Without the seed, a deletion of a folder outside that list is refused, and
// the folder is queued for upload instead.
TEST_F(FetchedFoldersTest, BeforeTheInitialSeedOnlyDeletionsTheCloudKnewApply)
{
    const NoteFolder known = folder(QStringLiteral("Known"), 0);
    const NoteFolder neverUploaded = folder(QStringLiteral("Never uploaded"), 1);
    startWith({known, neverUploaded});

    store->applyRemoteFolderDeletions({known.id, neverUploaded.id}, false, {known.id});

    EXPECT_EQ(folderIDs(), QList<QUuid>{neverUploaded.id});
    EXPECT_EQ(store->syncBookkeeping().dirtyFolderIDs, QSet<QUuid>{neverUploaded.id});
    EXPECT_FALSE(store->syncBookkeeping().deletedFolderIDs.contains(neverUploaded.id));

    // After the seed the list no longer matters: the same folder goes although the known set is
    // empty.
    store->applyRemoteFolderDeletions({neverUploaded.id}, true, {});
    EXPECT_TRUE(folderIDs().isEmpty());
}

// The one note is in no folder, so the deletion touches no note and there is nothing to back up.
// The signal must still come once with the folder's identifier.
TEST_F(FetchedFoldersTest, AnUnusedFolderGoesWithoutABackup)
{
    const NoteFolder unused = folder(QStringLiteral("Unused"));
    startWith({unused}, {note(QStringLiteral("unfiled"))});
    QSignalSpy deleted(store.get(), &NoteStore::folderDeleted);

    store->applyRemoteFolderDeletions({unused.id}, true, {});
    finishWrites();

    EXPECT_TRUE(folderIDs().isEmpty());
    EXPECT_TRUE(preferencesOnDisk().folders.isEmpty());
    EXPECT_TRUE(folderDeletionBackups().isEmpty());
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.first().first().value<QUuid>(), unused.id);
    expectNothingQueuedForUpload();
}

// The note is in two folders, which shows that only the deleted identifier is taken out. Its
// modification date must stay as it was, or the change would look like an edit made here and be
// sent back. The saved filter pointed at the deleted folder and falls back to all notes.
TEST_F(FetchedFoldersTest, AFolderInUseIsBackedUpThenLeavesItsNotesUnstamped)
{
    const NoteFolder used = folder(QStringLiteral("Used"));
    const NoteFolder kept = folder(QStringLiteral("Kept"), 1);
    const NoteRecord filed = filedNote(QStringLiteral("filed"), {used.id, kept.id});
    startWith({used, kept}, {filed}, FolderFilter::folder(used.id));

    store->applyRemoteFolderDeletions({used.id}, true, {});
    finishWrites();

    EXPECT_EQ(folderDeletionBackups().size(), 1);
    EXPECT_EQ(folderIDs(), QList<QUuid>{kept.id});
    const NoteRecord stored = store->notes().first();
    EXPECT_EQ(stored.folderIDs, QSet<QUuid>{kept.id});
    EXPECT_EQ(stored.modifiedAt, filed.modifiedAt);
    EXPECT_EQ(notesOnDisk().first().folderIDs, QSet<QUuid>{kept.id});
    EXPECT_EQ(store->preferences().lastFullPictureFolderFilter, FolderFilter::all());
    expectNothingQueuedForUpload();
}

// A note can name a folder that is not in the local list. Its deletion still has to clean the
// note, while the preferences file stays the same byte for byte because no folder in it changed.
TEST_F(FetchedFoldersTest, IdentifiersOfFoldersUnknownHereAreStillTakenOutOfNotes)
{
    const NoteFolder local = folder(QStringLiteral("Local"));
    const QUuid goneElsewhere = Identifier::make();
    const NoteRecord filed = filedNote(QStringLiteral("filed"), {local.id, goneElsewhere});
    startWith({local}, {filed});
    const QByteArray preferencesBefore = fileBytes(QStringLiteral("preferences.json"));

    store->applyRemoteFolderDeletions({goneElsewhere}, true, {});
    finishWrites();

    EXPECT_EQ(fileBytes(QStringLiteral("preferences.json")), preferencesBefore);
    EXPECT_EQ(store->notes().first().folderIDs, QSet<QUuid>{local.id});
    EXPECT_EQ(notesOnDisk().first().folderIDs, QSet<QUuid>{local.id});
    expectNothingQueuedForUpload();
}

TEST_F(FetchedFoldersTest, OnlyTheFiveNewestFolderDeletionBackupsAreKept)
{
    QList<NoteFolder> folders;
    QList<NoteRecord> notes;
    // Each folder gets a note of its own, so each of the six deletions is one that makes a backup.
    for (int i = 0; i < 6; ++i) {
        folders.append(folder(QStringLiteral("Folder %1").arg(i), i));
        notes.append(filedNote(QStringLiteral("note %1").arg(i), {folders.last().id}));
    }
    startWith(folders, notes);

    for (const NoteFolder &f : folders) {
        // Moves the clock on so that each backup gets its own time stamp. The deletions fall 60,
        // 120, 180, 240, 300 and 360 seconds after launch; the sixth pushes out the one at 60, so
        // the oldest left is stamped 120.
        scheduler.advanceSeconds(60);
        store->applyRemoteFolderDeletions({f.id}, true, {});
    }

    const QStringList backups = folderDeletionBackups();
    ASSERT_EQ(backups.size(), 5);
    EXPECT_TRUE(backups.first().contains(
        DatedBackups::stamp(Date(launchTime).addingSeconds(120).toQDateTime())))
        << backups.first().toStdString();
}

} // namespace
