/*
 * Exercises the path of a note from edit to disk: a change arms a debounce, the debounce starts a
 * write, and the store takes in the result through the event loop. Time moves when a test advances
 * the scheduler, and a test that must act in the middle of a write holds the writer at a gate.
 * Tests therefore pump events until the write has settled before they read the file. The last ones
 * plug in recording sync and search links to see what a successful save sets off.
 */
#include "StoreFixture.h"
#include "store/StoreLinks.h"

namespace {

class StoreSavingTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        first = note("first");
        second = note("second");
        writeNotesFile(QStringLiteral("notes.json"), {first, second});
        startStore();
        // The launch may have written the file itself; clearing the count lets the tests count
        // from their own first edit.
        writer.completedWrites = 0;
    }

    void setText(const QString &text)
    {
        store->updateNote(first.id, [&](NoteRecord &record) { record.text = text; });
    }
    QString textOnDisk() { return notesOnDisk().value(0).text; }

    NoteRecord first;
    NoteRecord second;
};

TEST_F(StoreSavingTest, ABurstOfChangesIsWrittenOnceAfterTheDebounce)
{
    // Each edit comes 0.1 s after the one before, inside the 0.2 s delay, and restarts it. After
    // the loop 0.1 s has passed since edit 5; 0.09 more makes 0.19, still too early, and 0.02 more
    // makes 0.21.
    for (int i = 1; i <= 5; ++i) {
        setText(QStringLiteral("edit %1").arg(i));
        scheduler.advanceSeconds(0.1);
    }
    EXPECT_FALSE(store->suddenTerminationAllowed());
    scheduler.advanceSeconds(0.09); // 0.19 s after the last change
    QCoreApplication::processEvents();
    EXPECT_EQ(writer.completedWrites, 0);
    scheduler.advanceSeconds(0.02);
    // The count comes from the writer and isWritingNotes from the store; the checks below need
    // both to be settled.
    ASSERT_TRUE(processEventsUntil(
        [&] { return writer.completedWrites == 1 && !store->isWritingNotes(); }));
    EXPECT_EQ(textOnDisk(), "edit 5");
    EXPECT_TRUE(store->suddenTerminationAllowed());
}

// Typing already waited for its pause before it reached the store: the save waits only for the
// rest of the delay, so text is on disk 0.2 s after the last key, not 0.35 s. The credit holds
// for that one edit: the next ordinary change waits the whole delay again.
TEST_F(StoreSavingTest, AnEditHeldBackForATypingPauseIsWrittenAfterTheRestOfTheDelay)
{
    store->updateNoteAfterTypingPause(first.id, Clock::seconds(0.15),
                                      [](NoteRecord &record) { record.text = "typed"; });
    // The credit of 0.15 s leaves 0.05 s to wait: nothing is written at 0.04 s, and the write is
    // due by 0.06 s.
    scheduler.advanceSeconds(0.04);
    QCoreApplication::processEvents();
    EXPECT_EQ(writer.completedWrites, 0);
    scheduler.advanceSeconds(0.02);
    ASSERT_TRUE(processEventsUntil(
        [&] { return writer.completedWrites == 1 && !store->isWritingNotes(); }));
    EXPECT_EQ(textOnDisk(), "typed");

    setText("ordinary");
    scheduler.advanceSeconds(0.19);
    QCoreApplication::processEvents();
    EXPECT_EQ(writer.completedWrites, 1);
    scheduler.advanceSeconds(0.02);
    ASSERT_TRUE(processEventsUntil(
        [&] { return writer.completedWrites == 2 && !store->isWritingNotes(); }));
    EXPECT_EQ(textOnDisk(), "ordinary");
}

TEST_F(StoreSavingTest, ChangesDuringAWriteGiveExactlyOneMoreWrite)
{
    writer.holdWrites = true;
    setText("during 0");
    scheduler.advanceSeconds(0.2);
    ASSERT_TRUE(writer.gate.waitUntilEntered());
    // The first write is stopped at the gate, so ten edits, each with its own elapsed delay,
    // arrive while it is under way. They must merge into one follow-up write that carries the last
    // text.
    for (int i = 1; i <= 10; ++i) {
        setText(QStringLiteral("during %1").arg(i));
        scheduler.advanceSeconds(0.2);
    }
    writer.gate.open(2);
    ASSERT_TRUE(processEventsUntil(
        [&] { return writer.completedWrites == 2 && !store->isWritingNotes(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(writer.completedWrites, 2);
    EXPECT_EQ(textOnDisk(), "during 10");
}

TEST_F(StoreSavingTest, AFailedWriteIsRetriedOnceThenAlertedAndTheFlushReportsIt)
{
    // A folder where the notes file belongs makes both attempts fail, even for root.
    const QString notes = path("notes.json");
    QFile::remove(notes);
    ASSERT_TRUE(QDir().mkpath(notes + "/blocker"));
    setText("cannot be written");
    runDebouncedSave();
    QCoreApplication::processEvents();
    EXPECT_TRUE(store->notesSaveFailed());
    EXPECT_EQ(alertMessages(), QStringList{"Mirvo couldn't save your notes"});
    EXPECT_FALSE(store->suddenTerminationAllowed());
    // The notes are still owed to the disk, so the flush tries them again without a new edit and
    // alerts a second time. Once the folder is gone, the same call succeeds and clears the
    // failure.
    EXPECT_FALSE(store->flushPendingSaves());
    QCoreApplication::processEvents();
    EXPECT_EQ(alerts.size(), 2); // every failed write alerts

    QDir(notes).removeRecursively();
    EXPECT_TRUE(store->flushPendingSaves());
    EXPECT_FALSE(store->notesSaveFailed());
    EXPECT_EQ(textOnDisk(), "cannot be written");
}

TEST_F(StoreSavingTest, TheFlushAppliesAWriteStillInFlight)
{
    writer.holdWrites = true;
    writer.failWrites = true;
    setText("in flight");
    scheduler.advanceSeconds(0.2);
    ASSERT_TRUE(writer.gate.waitUntilEntered());
    // The gate opens but no events run, so the store has not yet taken in the failure when the
    // flush starts. The flush must collect that result and report it; returning true here would
    // hide that the edit is not on disk.
    writer.gate.open();
    EXPECT_FALSE(store->flushPendingSaves());
    EXPECT_TRUE(store->notesSaveFailed());
    EXPECT_EQ(writer.failedWrites, 1); // the flush itself wrote nothing
    writer.failWrites = false;
    writer.holdWrites = false;
    EXPECT_TRUE(store->flushPendingSaves());
}

TEST_F(StoreSavingTest, ViewedDatesAndFramesAreSavedWithoutTouchingTheContentStamp)
{
    scheduler.manualClock().setWallTime(Date(700000500));
    store->recordLastViewed(first.id);
    store->applyWindowFrames({{second.id, Rect(5, 6, 300, 400)}});
    EXPECT_EQ(store->lastViewedAt(first.id), Date(700000500));
    runDebouncedSave();
    const QList<NoteRecord> onDisk = notesOnDisk();
    EXPECT_EQ(onDisk.at(0).lastViewedAt, Date(700000500));
    EXPECT_EQ(onDisk.at(0).modifiedAt, first.modifiedAt);
    EXPECT_EQ(onDisk.at(1).frame, Rect(5, 6, 300, 400));
    EXPECT_EQ(onDisk.at(1).modifiedAt, second.modifiedAt);
    // The record in memory keeps its old viewed date; the new one is answered by lastViewedAt and
    // merged in when the file is written. Code that reads the date from notes() gets the earlier
    // value.
    EXPECT_EQ(store->notes().at(0).lastViewedAt, first.lastViewedAt);
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.isEmpty());

    store->applyWindowFrames({{second.id, Rect(5, 6, 300, 400)}});
    EXPECT_FALSE(store->isSaveArmed());
}

// Viewing again the note viewed after every other was viewed or edited moves it in no order of
// those dates: the new date is kept, and written with the next change that is saved.
TEST_F(StoreSavingTest, ViewingTheNoteViewedLastAgainWaitsForTheNextSave)
{
    // Tells whether the view armed a save. The answer means something only if no save was armed
    // before the call, hence the saves run between the calls.
    const auto viewAt = [&](const NoteRecord &note, double seconds) {
        scheduler.manualClock().setWallTime(Date(seconds));
        store->recordLastViewed(note.id);
        return store->isSaveArmed();
    };
    EXPECT_TRUE(viewAt(first, 700000500)) << "viewed at the same date as the other note";
    runDebouncedSave();
    EXPECT_FALSE(viewAt(first, 700000600));
    EXPECT_EQ(store->lastViewedAt(first.id), Date(700000600));
    setText(QStringLiteral("edited"));
    runDebouncedSave();
    EXPECT_EQ(notesOnDisk().at(0).lastViewedAt, Date(700000600));

    scheduler.manualClock().setWallTime(Date(700000700));
    // This edit, at 700000700, is later than the first note's view at 700000600, so the next view
    // of the first note changes the order and needs a save.
    store->updateNote(second.id, [](NoteRecord &record) { record.text = QStringLiteral("later"); });
    runDebouncedSave();
    EXPECT_TRUE(viewAt(first, 700000800)) << "the other note was edited after the view";
    runDebouncedSave();
    EXPECT_TRUE(viewAt(second, 700000900)) << "the other note moves ahead";
}

TEST_F(StoreSavingTest, ALockedBodyThatCannotBeSealedNeverReachesTheFileAndTheRestIsSaved)
{
    // No key is cached for the note, so its open body cannot be sealed.
    store->updateNote(second.id, [](NoteRecord &r) {
        r.isLocked = true;
        r.encryptedPayload = QByteArray("sealed earlier");
        r.isBodyUnsealed = true;
        r.text = "secret words";
    });
    setText("saved anyway");
    runDebouncedSave();
    // A body that cannot be sealed does not count as a failed save: the note goes to disk with its
    // earlier seal and without the open text, and the other note's edit is saved as usual.
    EXPECT_FALSE(store->notesSaveFailed());
    EXPECT_FALSE(fileBytes("notes.json").contains("secret words"));
    const QList<NoteRecord> onDisk = notesOnDisk();
    EXPECT_EQ(onDisk.at(0).text, "saved anyway");
    EXPECT_EQ(onDisk.at(1).encryptedPayload, QByteArray("sealed earlier"));
    EXPECT_TRUE(onDisk.at(1).isLocked);
    EXPECT_EQ(store->notes().at(1).text, "secret words"); // still open in memory
}

TEST_F(StoreSavingTest, NothingIsWrittenOnceSavesAreSuspended)
{
    store->suspendSaves();
    // The delay, an immediate save and a flush are each tried. With saves suspended, true from the
    // flush means that no write failed, not that the edit is on disk.
    setText("after the import started");
    scheduler.advanceSeconds(1);
    store->saveNotesNow();
    EXPECT_TRUE(store->flushPendingSaves());
    EXPECT_EQ(writer.completedWrites, 0);
    EXPECT_EQ(textOnDisk(), "first");
}

// A sync engine that has started and always has something to push.
class RunningCloudSync final : public CloudSyncLink
{
public:
    bool isAvailable() const override { return true; }
    bool isStarted() const override { return true; }
    bool hasPendingLocalChanges(Date) const override { return true; }
    void schedulePush(Date editedAt) override { pushes.append(editedAt); }
    void schedulePreferencesPush() override {}
    void requestPushPass() override { ++passes; }
    QList<Date> pushes;
    int passes = 0;
};

// Keeps the notes it is asked to index and answers at once, inside the call, with whatever result
// the test has set.
class RecordingSearchIndex final : public SearchIndexLink
{
public:
    bool canIndexNow() const override { return true; }
    void indexNotes(const QList<NoteRecord> &notes, std::function<void(bool)> completion) override
    {
        indexed.append(notes);
        completion(succeed);
    }
    void deleteItems(const QList<QUuid> &) override {}
    void deleteAllItems() override {}
    QList<NoteRecord> indexed;
    bool succeed = true;
};

using StoreFollowUpTest = StoreFixture;

TEST_F(StoreFollowUpTest, ASuccessfulSaveIndexesChangedNotesAndAsksForAPush)
{
    RunningCloudSync sync;
    RecordingSearchIndex search;
    cloudSync = &sync;
    searchIndex = &search;
    startStore();

    const NoteRecord created = store->createNote(Rect(0, 0, 300, 300));
    // Creating a note asks for a pass at once; the dated push is checked after the save.
    EXPECT_EQ(sync.passes, 1);
    search.succeed = false;
    runDebouncedSave();
    EXPECT_EQ(sync.pushes, QList<Date>{scheduler.clock().now()});
    ASSERT_EQ(search.indexed.size(), 1);
    EXPECT_EQ(search.indexed.first().id, created.id);
    // A failed indexing request puts the note back for the next save.
    ASSERT_TRUE(processEventsUntil(
        [&] { return store->syncBookkeeping().spotlightDirtyNoteIDs.contains(created.id); }));
    // Sync is available: what is dirty stays until sync acknowledges it.
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(created.id));
}

TEST_F(StoreSavingTest, WithoutCloudSyncTheNoteSyncSetsAreDroppedAfterEachSave)
{
    setText("changed");
    // Without sync nothing will acknowledge the change, so the save itself has to clear the sets;
    // otherwise they would go on growing as notes are edited.
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(first.id));
    runDebouncedSave();
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.isEmpty());
    EXPECT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.isEmpty());
}

} // namespace
