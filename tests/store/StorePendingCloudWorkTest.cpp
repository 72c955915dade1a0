/*
 * Checks the file that remembers cloud deletions until the server has confirmed them. A deletion
 * is first held in memory, then written by a save or flush, read back at the next launch and
 * dropped once acknowledged; the file goes when nothing is owed. The tests also cover files that
 * cannot be read or written, where the deletions in memory must survive and the file must not be
 * overwritten. The fixture plugs in an idle sync engine before the launch, and the later
 * bookkeeping tests share it.
 */
#include "IdleCloudSync.h"
#include "StoreFixture.h"
#include "model/objects/media/FloatingImage.h"
#include "store/cloud/CloudPendingWork.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>

namespace {

// Recently Deleted holds an entry whose references cannot be read: the launch sweep skips.
class OpaqueRecentlyDeleted final : public RecentlyDeletedLink
{
public:
    AttachmentReport attachmentReferenceReport(const QString &) const override
    {
        return {{}, true};
    }
    void removeAllEntries() override {}
};

class StorePendingCloudWorkTest : public StoreFixture
{
protected:
    static constexpr auto pendingFile = "ck-pending-deletes.json";

    // Runs before any test body, so the engine is in place when startStore() is called. A test
    // that needs another engine replaces the pointer before its own launch.
    StorePendingCloudWorkTest() { cloudSync = &sync; }

    bool pendingFileExists() const { return QFileInfo::exists(path(pendingFile)); }
    QJsonObject pendingFileObject() const
    {
        return QJsonDocument::fromJson(fileBytes(pendingFile)).object();
    }
    // Reports a missing or malformed list as a test failure, then returns an empty list so that
    // the caller's comparison can still run.
    QList<QUuid> listed(const char *key) const
    {
        const auto ids = Json<QList<QUuid>>::read(pendingFileObject().value(key));
        EXPECT_TRUE(ids) << key;
        return ids.value_or(QList<QUuid>());
    }
    // A folder in the file's place: it can be neither read nor replaced.
    void blockPendingFile() { writeFile(QStringLiteral("%1/blocker").arg(pendingFile), "x"); }
    void unblockPendingFile() { QDir(path(pendingFile)).removeRecursively(); }
    // The old store is destroyed first, so two stores never work on the same folder at once.
    void relaunch()
    {
        store.reset();
        startStore();
    }

    IdleCloudSync sync;
};

TEST_F(StorePendingCloudWorkTest, ADeletionMadeBeforeQuittingIsStillOwedAtTheNextLaunch)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    const NoteRecord kept = note(QStringLiteral("kept"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed, kept});
    startStore();
    EXPECT_FALSE(pendingFileExists());

    store->deleteNote(doomed.id, false);
    // The deletion exists only in memory at this point, so killing the process now would lose it.
    // The flush below puts it on disk and lifts the ban.
    EXPECT_FALSE(store->suddenTerminationAllowed());
    ASSERT_TRUE(store->flushPendingSaves());
    EXPECT_EQ(listed("notes"), QList<QUuid>{doomed.id});
    // The member is written as an empty object even when no other account is owed anything.
    EXPECT_EQ(pendingFileObject().value("archivedDeletions"), QJsonObject());
    EXPECT_FALSE(store->cloudPendingDeletesNeedSave());
    EXPECT_TRUE(store->suddenTerminationAllowed());

    relaunch();
    // The note is already gone from the notes file, so the identifier can only have come from the
    // pending file.
    EXPECT_EQ(store->syncBookkeeping().deletedNoteIDs, QSet<QUuid>{doomed.id});
    EXPECT_TRUE(store->loadPendingCloudDeletes());

    // Once the server confirmed the deletion nothing is owed and the file goes.
    store->acknowledgeCloudPush({}, {doomed.id}, {}, {}, {}, {});
    EXPECT_TRUE(store->syncBookkeeping().deletedNoteIDs.isEmpty());
    EXPECT_FALSE(pendingFileExists());
    EXPECT_FALSE(store->cloudPendingDeletesNeedSave());
}

TEST_F(StorePendingCloudWorkTest, ANoteThatExistsAgainIsNotDeletedInTheCloud)
{
    const NoteRecord back = note(QStringLiteral("restored elsewhere"));
    const QUuid gone = Identifier::make();
    writeNotesFile(QStringLiteral("notes.json"), {back});
    // Lists one note that is in the notes file again and one that is not. Sending the first
    // deletion would remove a live note from the cloud, so the launch must drop it.
    writeFile(pendingFile, QStringLiteral(R"({"notes": ["%1", "%2"]})")
                               .arg(Identifier::text(back.id), Identifier::text(gone))
                               .toUtf8());
    startStore();

    EXPECT_EQ(store->syncBookkeeping().deletedNoteIDs, QSet<QUuid>{gone});
    // The corrected list is already on disk without a flush, so the launch itself rewrote the
    // file.
    EXPECT_EQ(listed("notes"), QList<QUuid>{gone});
}

TEST_F(StorePendingCloudWorkTest, AFileWithNothingPendingIsReadAndRemoved)
{
    writeNotesFile(QStringLiteral("notes.json"), {note(QStringLiteral("kept"))});
    // The other lists are left out, which is allowed at the top level: they count as empty, and
    // the file is read without error.
    writeFile(pendingFile, R"({"notes": []})");
    startStore();
    EXPECT_FALSE(pendingFileExists());
    EXPECT_FALSE(store->cloudPendingDeletesReadFailed());
    EXPECT_TRUE(store->loadPendingCloudDeletes());
}

TEST_F(StorePendingCloudWorkTest, SavesThatOweNothingNewLeaveTheFileAsItWas)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed, note(QStringLiteral("kept"))});
    startStore();
    store->deleteNote(doomed.id, false);
    ASSERT_TRUE(store->flushPendingSaves());
    const QByteArray owed = fileBytes(pendingFile);
    // A time far in the past reveals any rewrite. Comparing bytes alone would miss a save that
    // wrote the same content again.
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    QFile aged(path(pendingFile));
    // ReadWrite keeps the content, where WriteOnly alone would truncate it. The file must be open
    // for setFileTime() to work.
    ASSERT_TRUE(aged.open(QIODevice::ReadWrite) &&
                aged.setFileTime(longAgo, QFileDevice::FileModificationTime));
    aged.close();

    store->createNote(Rect(0, 0, 200, 200));
    // Saves the new note, which owes the cloud no deletion, so the pending file must be neither
    // rewritten nor touched.
    runDebouncedSave();
    ASSERT_TRUE(store->flushPendingSaves());
    EXPECT_EQ(fileBytes(pendingFile), owed);
    EXPECT_EQ(QFileInfo(path(pendingFile)).lastModified(), longAgo);
    EXPECT_TRUE(store->suddenTerminationAllowed());

    store->acknowledgeCloudPush({}, {doomed.id}, {}, {}, {}, {});
    EXPECT_FALSE(pendingFileExists());
}

TEST_F(StorePendingCloudWorkTest, AnUnreadableFileKeepsSyncPausedAndIsNeverReplaced)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed});
    // This is valid JSON, but the archived entry has no "folders" list, unlike the entries that
    // load in the tests below. One incomplete entry makes the whole file count as unreadable.
    const QByteArray unreadable =
        R"({"notes": [], "archivedDeletions": {"_old": {"notes": [], "attachments": []}}})";
    writeFile(pendingFile, unreadable);
    startStore();

    EXPECT_FALSE(store->loadPendingCloudDeletes());
    EXPECT_TRUE(store->cloudPendingDeletesReadFailed());
    store->deleteNote(doomed.id, false);
    runDebouncedSave();
    // The flush must report failure, because the deletion cannot be stored without destroying what
    // the file holds.
    EXPECT_FALSE(store->flushPendingSaves());
    EXPECT_FALSE(store->suddenTerminationAllowed());
    EXPECT_EQ(fileBytes(pendingFile), unreadable);

    // Once the file is gone the deletion in memory is written.
    QFile::remove(path(pendingFile));
    // Tries the read again. A missing file counts as read with nothing in it, so the pause ends
    // and the deletion waiting in memory is written at once.
    EXPECT_TRUE(store->loadPendingCloudDeletes());
    EXPECT_FALSE(store->cloudPendingDeletesReadFailed());
    EXPECT_EQ(listed("notes"), QList<QUuid>{doomed.id});
    EXPECT_TRUE(store->flushPendingSaves());
}

TEST_F(StorePendingCloudWorkTest, AFailedWriteIsRetriedWithAGrowingDelayUntilItSucceeds)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed});
    startStore();
    blockPendingFile();

    store->deleteNote(doomed.id, false);
    EXPECT_FALSE(store->flushPendingSaves());
    EXPECT_TRUE(store->cloudPendingDeletesSaveFailed());
    // The failed flush counts as the first attempt and arms the first retry, due one second later.
    EXPECT_EQ(store->cloudMetadataRetryAttempt(), 1);
    // Another failure while a retry is armed arms no second one.
    store->savePendingCloudDeletes();
    EXPECT_EQ(store->cloudMetadataRetryAttempt(), 1);

    // The delay doubles from 1 to 32 seconds and is then capped at 60 where doubling would give
    // 64. The last value appears twice to show that it stays there.
    for (const double delay : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 60.0, 60.0}) {
        const int attempt = store->cloudMetadataRetryAttempt();
        // Stops just short of the delay to show that the retry is not early; the remaining
        // hundredth of a second then sets it off.
        scheduler.advanceSeconds(delay - 0.01);
        EXPECT_EQ(store->cloudMetadataRetryAttempt(), attempt) << delay;
        scheduler.advanceSeconds(0.01);
        EXPECT_EQ(store->cloudMetadataRetryAttempt(), attempt + 1) << delay;
    }

    unblockPendingFile();
    // The last failure in the loop armed one more retry at 60 seconds. With the obstacle gone it
    // succeeds, and the count goes back to 0 so that a later failure would start again from a
    // short delay.
    scheduler.advanceSeconds(60);
    EXPECT_FALSE(store->cloudPendingDeletesSaveFailed());
    EXPECT_EQ(store->cloudMetadataRetryAttempt(), 0);
    EXPECT_FALSE(store->isCloudMetadataRetryArmed());
    EXPECT_EQ(listed("notes"), QList<QUuid>{doomed.id});
    EXPECT_TRUE(store->flushPendingSaves());
}

TEST_F(StorePendingCloudWorkTest, EqualSetsWriteEqualFilesWithSortedLists)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < 6; ++i)
        notes.append(note(QStringLiteral("note %1").arg(i)));
    // Restores the notes, removes the pending file and launches again, so the two runs differ only
    // in the order of the deletions.
    const auto deleteAllAndFlush = [&](bool reversed) {
        writeNotesFile(QStringLiteral("notes.json"), notes);
        QFile::remove(path(pendingFile));
        store.reset();
        startStore();
        QList<NoteRecord> order = notes;
        if (reversed)
            std::reverse(order.begin(), order.end());
        for (const NoteRecord &record : order)
            store->deleteNote(record.id, false);
        EXPECT_TRUE(store->flushPendingSaves());
        return fileBytes(pendingFile);
    };

    const QByteArray forward = deleteAllAndFlush(false);
    // The deletions are kept in a QSet, which has no fixed order. Sorting on write is what makes
    // the two files equal byte for byte.
    EXPECT_EQ(deleteAllAndFlush(true), forward);
    QList<QUuid> ids;
    for (const NoteRecord &record : notes)
        ids.append(record.id);
    // Uses the order of the identifiers' text form, which is the order the file must have.
    std::sort(ids.begin(), ids.end(), Identifier::lessByText);
    EXPECT_EQ(listed("notes"), ids);
}

TEST_F(StorePendingCloudWorkTest, NothingIsWrittenOverTheFileBeforeItWasRead)
{
    // Deletions owed to another account live only in the file until it is read.
    OpaqueRecentlyDeleted opaque;
    // Must be set before the launch, since the sweep that it stops would otherwise save and so
    // read the file early.
    recentlyDeleted = &opaque;
    const QByteArray owed =
        R"({"accountRecordName": "_now", "archivedDeletions": {"_before": {"notes": ["0A1B2C3D-0000-4000-8000-000000000001"], "attachments": [], "folders": []}}})";
    writeFile(pendingFile, owed);
    startStore();
    EXPECT_EQ(fileBytes(pendingFile), owed); // the launch sweep did not run

    // Creating a note leads to a save while the pending file is still unread. The save must read
    // the file first, or the work archived for "_before" would be overwritten and lost.
    store->createNote(Rect(0, 0, 200, 200));
    runDebouncedSave();
    const QJsonObject written = pendingFileObject();
    EXPECT_EQ(written.value("accountRecordName"), QStringLiteral("_now"));
    EXPECT_EQ(written.value("archivedDeletions").toObject().keys(), QStringList{"_before"});
    EXPECT_EQ(store->cloudPendingAccountRecordName(), QStringLiteral("_now"));
}

// A suspended store must not write even when asked directly. The deletion is still marked as
// unsaved afterwards, so it is held back and not forgotten.
TEST_F(StorePendingCloudWorkTest, NothingIsWrittenWhileSavesAreSuspended)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed});
    startStore();
    store->suspendSaves();
    store->deleteNote(doomed.id, false);
    store->savePendingCloudDeletes();
    store->flushPendingSaves();
    EXPECT_FALSE(pendingFileExists());
    EXPECT_TRUE(store->cloudPendingDeletesNeedSave());
}

TEST_F(StorePendingCloudWorkTest, ResetForgetsEveryAccountsPendingWork)
{
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed});
    writeFile(
        pendingFile,
        R"({"accountRecordName": "_now", "archivedDeletions": {"_before": {"notes": [], "attachments": [], "folders": []}}})");
    startStore();
    // Gives the current account a deletion of its own, so the reset has both this and the archived
    // account to clear.
    store->deleteNote(doomed.id, false);

    store->resetAllLocalData();
    EXPECT_FALSE(pendingFileExists());
    EXPECT_FALSE(store->cloudPendingAccountRecordName());
    EXPECT_TRUE(store->archivedCloudDeletions().isEmpty());
}

// A started engine that counts the pushes it is asked for.
class StartedCloudSync final : public CloudSyncLink
{
public:
    bool isAvailable() const override { return true; }
    bool isStarted() const override { return true; }
    bool hasPendingLocalChanges(Date) const override { return true; }
    // Counts the requests and starts no work, so a test can tell one push from two.
    void schedulePush(Date) override { ++pushes; }
    void schedulePreferencesPush() override {}
    void requestPushPass() override {}
    int pushes = 0;
};

TEST_F(StorePendingCloudWorkTest, NewlyWrittenWorkAsksARunningEngineForAPush)
{
    StartedCloudSync started;
    // Replaces the fixture's idle engine, and has to come before the launch because the push is
    // asked for while the store starts.
    cloudSync = &started;
    writeNotesFile(QStringLiteral("notes.json"), {note(QStringLiteral("kept"))});
    writeFile(pendingFile, QStringLiteral(R"({"folders": ["%1"]})")
                               .arg(Identifier::text(Identifier::make()))
                               .toUtf8());
    startStore();
    // The folder deletion read from the file is work owed to the server, so the launch asks for
    // exactly one push without any action by the user.
    EXPECT_EQ(started.pushes, 1);

    // Rewriting work that is already on disk asks for nothing.
    store->savePendingCloudDeletes();
    EXPECT_EQ(started.pushes, 1);
}

using StoreCloudBookkeepingTest = StorePendingCloudWorkTest;

TEST_F(StoreCloudBookkeepingTest, AnAttachmentInUseAgainIsNotDeletedFromTheCloud)
{
    const QUuid imageID = Identifier::make();
    NoteRecord withImage = note(QStringLiteral("image"));
    FloatingImage image;
    image.id = imageID;
    image.fileExtension = QStringLiteral("png");
    withImage.floatingImages.append(image);
    writeNotesFile(QStringLiteral("notes.json"), {withImage});
    startStore();

    store->deleteNote(withImage.id, false);
    // Checks the starting point: deleting the only note with the image queues the image for
    // deletion. Without this the final check could pass for no reason.
    ASSERT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.contains(imageID));
    image.data = QByteArray("png bytes");
    // The image is now used by the defaults for new notes and no longer by a note. Such a use must
    // also count, or the cloud copy would be deleted while still needed.
    store->setDefaultFloatingImages({image});
    store->cancelDeletionOfReferencedAttachments();
    EXPECT_FALSE(store->syncBookkeeping().deletedAttachmentIDs.contains(imageID));
}

TEST_F(StoreCloudBookkeepingTest, AKeptNoteIsPushedAgainWithItsAttachments)
{
    const QUuid imageID = Identifier::make();
    NoteRecord withImage = note(QStringLiteral("image"));
    FloatingImage image;
    image.id = imageID;
    withImage.floatingImages.append(image);
    writeNotesFile(QStringLiteral("notes.json"), {withImage});
    startStore();
    store->deleteNote(withImage.id, false);
    // Puts the deletion on disk first, so that keeping the note has to undo saved work and not
    // just a change in memory.
    ASSERT_TRUE(store->flushPendingSaves());

    QSet<QUuid> kept;
    // The note's identifier is added to the set passed in. The note moves from deleted to dirty,
    // and its image is marked for upload as well, since the cloud copy may be gone.
    store->keepNoteAgainstCloudDeletion(withImage, kept);
    EXPECT_EQ(kept, QSet<QUuid>{withImage.id});
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(withImage.id));
    EXPECT_FALSE(store->syncBookkeeping().deletedNoteIDs.contains(withImage.id));
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(imageID));
    // The file on disk still lists the deletion, so it must be written again, or the next launch
    // would take the deletion up once more.
    EXPECT_TRUE(store->cloudPendingDeletesNeedSave());
}

TEST_F(StoreCloudBookkeepingTest, RemovingFilesGoesOnPastOnesThatAreMissing)
{
    startStore();
    writeFile(QStringLiteral("a.tmp"), "a");
    writeFile(QStringLiteral("b.tmp"), "b");
    // The missing file stands between the two real ones, so stopping at the first failure would
    // leave b.tmp behind.
    NoteStore::removeFilesIfPresent({path(QStringLiteral("a.tmp")),
                                     path(QStringLiteral("missing.tmp")),
                                     path(QStringLiteral("b.tmp"))});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("a.tmp"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("b.tmp"))));
}

} // namespace
