/*
 * Drives the sync engine's push against a scripted cloud database that logs its requests as
 * "save:n" or "delete:n", n being the number of records in the batch. Tests change notes in the
 * store, move the scheduler's clock by hand, let the engine settle and then compare the log. Notes
 * to upload stay in the store's dirty set, and deletions in its deleted set, until the server
 * accepts them; the engine's baseline holds the modification date last pushed. The last tests put
 * differing copies on the server and check when conflicts stop the push.
 */
#include "SyncPushFixture.h"
#include "model/note/record/NoteRecord.h"
#include "sync/NoteCloudCodec.h"

namespace {

using SyncPushTest = SyncPushFixture;

TEST_F(SyncPushTest, ATypedNoteGoesOutOnceTheUserStopsTyping)
{
    const QUuid id = typeNote(u"Groceries"_qs);
    scheduler.advanceSeconds(0.5);
    settle();
    EXPECT_TRUE(scripted.calls.isEmpty()); // still inside the quiet window
    EXPECT_TRUE(engine->isEditingInProgress());
    scheduler.advanceSeconds(1.5);
    settle();
    EXPECT_TRUE(scripted.calls.isEmpty());
    waitOutEditing();
    EXPECT_EQ(scripted.calls, QStringList{u"save:1"_qs});
    const CloudRecord saved = scripted.records.value(Identifier::text(id));
    EXPECT_EQ(saved.recordType, u"NoteRecord");
    EXPECT_TRUE(saved.asset(u"payload"_qs));
    EXPECT_FALSE(isDirty(id));
    EXPECT_EQ(engine->noteBaseline(id), store->noteByID(id)->modifiedAt);
    EXPECT_EQ(engine->status(), SyncStatus::idle());

    // Deleting it removes the record, after nothing else is left to save.
    store->deleteNote(id, false);
    waitOutEditing();
    EXPECT_EQ(scripted.calls.last(), u"delete:1");
    EXPECT_FALSE(scripted.records.contains(Identifier::text(id)));
    EXPECT_TRUE(store->syncBookkeeping().deletedNoteIDs.isEmpty());
}

TEST_F(SyncPushTest, SavesGoInSlicesOf200AndDeletionsInChunksAfterThem)
{
    // 401 deletions go out as 200 + 200 + 1 and 450 saves as 200 + 200 + 50. The deleted notes add
    // nothing to the save counts, since they have left the store before the push collects its
    // records.
    QList<QUuid> deleted;
    for (int i = 0; i < 401; ++i)
        deleted.append(store->createNote(Rect(0, 0, 200, 200)).id);
    for (const QUuid &id : deleted)
        store->deleteNote(id, false);
    for (int i = 0; i < 450; ++i)
        store->createNote(Rect(0, 0, 200, 200));
    scripted.calls.clear();
    waitOutEditing();
    EXPECT_EQ(scripted.calls, (QStringList{u"save:200"_qs, u"save:200"_qs, u"save:50"_qs,
                                           u"delete:200"_qs, u"delete:200"_qs, u"delete:1"_qs}));
    EXPECT_FALSE(engine->hasPendingLocalChanges(scheduler.clock().now()));
}

TEST_F(SyncPushTest, AFailingSliceLeavesTheOtherSlicesAndTheDeletionsGoing)
{
    const QUuid deleted = store->createNote(Rect(0, 0, 200, 200)).id;
    settle();
    store->deleteNote(deleted, false);
    QList<QUuid> created;
    for (int i = 0; i < 450; ++i)
        created.append(store->createNote(Rect(0, 0, 200, 200)).id);
    scripted.calls.clear();
    // One queued failure hits one save request. It meets a slice of 200, which is why exactly 200
    // notes are still dirty below.
    scripted.saveFailures = {ScriptedCloudDatabase::failure(CloudError::Code::serviceUnavailable)};
    // Stops as soon as the deletion is logged, because a longer wait could let the failed slice's
    // retry run and add another save to the list.
    for (int step = 0; step < 20 && !scripted.calls.contains(u"delete:1"_qs); ++step) {
        scheduler.advanceSeconds(0.5);
        settle();
    }
    EXPECT_EQ(scripted.calls, (QStringList{u"save:200"_qs, u"save:200"_qs,
                                                     u"save:50"_qs, u"delete:1"_qs}));
    EXPECT_TRUE(store->syncBookkeeping().deletedNoteIDs.isEmpty());
    // Only the failed slice's notes wait, for the retry, and the status says so meanwhile.
    EXPECT_EQ(store->syncBookkeeping().dirtyNoteIDs.size(), 200);
    EXPECT_EQ(engine->status().kind, SyncStatus::Kind::error);
    EXPECT_TRUE(engine->isCloudRetryPending());
}

TEST_F(SyncPushTest, ANoteEditedWhileItsSaveIsInFlightStaysDirtyAndGoesOutAgain)
{
    const QUuid id = typeNote(u"first"_qs);
    const Date pushed = store->noteByID(id)->modifiedAt;
    scripted.beforeSaveAnswer = [&] {
        scripted.beforeSaveAnswer = nullptr;
        // Moves the clock so that the second text gets a later date than `pushed`. With equal
        // dates the two versions could not be told apart below.
        scheduler.advanceSeconds(0.1);
        store->updateNote(id, [](NoteRecord &note) { note.text = u"second"_qs; });
    };
    for (int step = 0; step < 10 && scripted.calls.isEmpty(); ++step) {
        scheduler.advanceSeconds(0.5);
        settle();
    }
    ASSERT_EQ(scripted.calls.size(), 1);
    // The answer vouches for the first text alone, so the baseline takes the date that was sent.
    // Taking the note's current date would make the second text look uploaded already.
    EXPECT_TRUE(isDirty(id));
    EXPECT_EQ(engine->noteBaseline(id), pushed);
    // One push follows, one debounce later.
    const Date editedAt = store->noteByID(id)->modifiedAt;
    // Finer steps than above, since the delay is read off the clock when the second request shows
    // up. That can be one step of 0.1 s late, which the tolerance of 0.15 s covers.
    for (int step = 0; step < 60 && scripted.calls.size() == 1; ++step) {
        scheduler.advanceSeconds(0.1);
        settle();
    }
    ASSERT_EQ(scripted.calls.size(), 2);
    const double after = scheduler.clock().now().secondsSince(editedAt);
    EXPECT_NEAR(after, SyncEngine::syncPushDelaySeconds, 0.15);
    waitOutEditing();
    EXPECT_EQ(scripted.calls.size(), 2);
    EXPECT_FALSE(isDirty(id));
    EXPECT_EQ(engine->noteBaseline(id), store->noteByID(id)->modifiedAt);
}

TEST_F(SyncPushTest, ARecordChangedOnTheServerIsRetriedOnceNeverInALoop)
{
    const QUuid id = typeNote(u"mine"_qs);
    scripted.changedOnServer.insert(Identifier::text(id));
    // Three waits give a loop time to show itself. The name stays in `changedOnServer`, so the
    // follow-up is refused like the first save, and the log ends at two.
    waitOutEditing();
    waitOutEditing();
    waitOutEditing();
    EXPECT_EQ(scripted.calls, (QStringList{u"save:1"_qs, u"save:1"_qs}));
    EXPECT_TRUE(isDirty(id));
    EXPECT_EQ(engine->status().kind, SyncStatus::Kind::error);
    EXPECT_FALSE(engine->isCloudRetryPending());
}

TEST_F(SyncPushTest, ARefusedSaveWhoseServerCopyCannotBeFetchedIsAFailureNotAFollowUp)
{
    const QUuid id = typeNote(u"mine"_qs);
    scripted.changedOnServer.insert(Identifier::text(id));
    // The fetch failure is queued once the save is under way, so it meets the fetch for the
    // refused record and not an earlier one. Without the server's copy there is nothing to settle
    // the conflict against, so no second save follows.
    scripted.beforeSaveAnswer = [&] {
        scripted.beforeSaveAnswer = nullptr;
        scripted.fetchFailures = {ScriptedCloudDatabase::failure(CloudError::Code::networkFailure)};
    };
    waitOutEditing();
    EXPECT_EQ(scripted.calls, QStringList{u"save:1"_qs});
    EXPECT_TRUE(isDirty(id));
    EXPECT_EQ(engine->status().kind, SyncStatus::Kind::error);
    // The fetch's own failure decides when it is tried again.
    EXPECT_TRUE(engine->isCloudRetryPending());
}

TEST_F(SyncPushTest, APassingSaveFailureKeepsTheNoteDirtyAndRetries)
{
    const QUuid id = typeNote(u"mine"_qs);
    scripted.saveFailures = {ScriptedCloudDatabase::failure(CloudError::Code::serviceUnavailable)};
    waitOutEditing();
    EXPECT_TRUE(isDirty(id));
    EXPECT_TRUE(engine->isCloudRetryPending());
    // Unlike a refused record, a passing fault leaves a timed retry, and 5 s are enough to reach
    // it. The two calls are the failed save and its repeat.
    scheduler.advanceSeconds(5);
    settle();
    EXPECT_FALSE(isDirty(id));
    EXPECT_EQ(scripted.calls.size(), 2);
}

TEST_F(SyncPushTest, ANoteWhoseEditorCannotWriteItIsHeldBackAndSyncSaysSo)
{
    const QUuid id = typeNote(u"mine"_qs);
    QStringList committed;
    engineServicesCommit = [&](const QUuid &note) { committed.append(Identifier::text(note)); };
    editsUncommittable = true;
    waitOutEditing();
    EXPECT_EQ(committed, QStringList{Identifier::text(id)});
    EXPECT_TRUE(scripted.calls.isEmpty());
    EXPECT_TRUE(isDirty(id));
    EXPECT_EQ(engine->status(), SyncStatus::error(SyncEngine::notSyncedText()));

    editsUncommittable = false;
    // Changing the fixture's flag tells the engine nothing, so the push is asked for here. The
    // mark kept above lets the note go out now.
    engine->schedulePushIfPending();
    waitOutEditing();
    EXPECT_EQ(scripted.calls, QStringList{u"save:1"_qs});
    EXPECT_FALSE(isDirty(id));
}

TEST_F(SyncPushTest, NothingIsSavedWhileTheNotesFileCannotBeWrittenHere)
{
    const QUuid id = typeNote(u"mine"_qs);
    writer.failWrites = true;
    // The edit comes after writes begin to fail, so the store holds text that the notes file
    // lacks. Pushing it would put the server ahead of what this computer has on disk.
    store->updateNote(id, [](NoteRecord &note) { note.text = u"mine, edited"_qs; });
    waitOutEditing();
    EXPECT_TRUE(scripted.calls.isEmpty());
    EXPECT_TRUE(isDirty(id));
    EXPECT_EQ(engine->status(), SyncStatus::error(SyncEngine::notSyncedText()));

    writer.failWrites = false;
    engine->schedulePushIfPending();
    waitOutEditing();
    EXPECT_EQ(scripted.calls, QStringList{u"save:1"_qs});
    EXPECT_FALSE(isDirty(id));
}

TEST_F(SyncPushTest, ATooLargeSliceIsHalvedAndALoneRecordFailsAlone)
{
    const auto tooLarge = ScriptedCloudDatabase::failure(CloudError::Code::limitExceeded);
    // Traced: save:3 is too large and splits into 1 and 2, save:1 takes the second failure and
    // cannot be split further, save:2 succeeds. One note stays dirty, with no timed retry, as
    // waiting would not make it smaller.
    scripted.saveFailures = {tooLarge, tooLarge};
    for (int i = 0; i < 3; ++i)
        store->createNote(Rect(0, 0, 200, 200));
    settle();
    EXPECT_EQ(scripted.calls, (QStringList{u"save:3"_qs, u"save:1"_qs, u"save:2"_qs}));
    EXPECT_EQ(store->syncBookkeeping().dirtyNoteIDs.size(), 1);
    EXPECT_FALSE(engine->isCloudRetryPending());
}

TEST_F(SyncPushTest, ATooLargeDeleteChunkIsHalvedAndALoneOneFailsAlone)
{
    QList<QUuid> ids;
    for (int i = 0; i < 3; ++i)
        ids.append(store->createNote(Rect(0, 0, 200, 200)).id);
    settle();
    scripted.calls.clear();
    const auto tooLarge = ScriptedCloudDatabase::failure(CloudError::Code::limitExceeded);
    scripted.deleteFailures = {tooLarge, tooLarge};
    for (const QUuid &id : ids)
        store->deleteNote(id, false);
    waitOutEditing();
    EXPECT_EQ(scripted.calls, (QStringList{u"delete:3"_qs, u"delete:1"_qs, u"delete:2"_qs}));
    EXPECT_EQ(store->syncBookkeeping().deletedNoteIDs.size(), 1);
    EXPECT_FALSE(engine->isCloudRetryPending());
}

// Cloud copies of `count` dirty notes, `conflicting` of them with other text.
class SyncConflictGateTest : public SyncPushTest
{
protected:
    // Puts a server copy beside each local note it creates. `note` is itself a copy of the store's
    // record, so the new text and date of the first `conflicting` ones reach the server alone; the
    // rest match their local note and count as overlap without conflict.
    void overlap(int count, int conflicting)
    {
        const QString cloud = dir.filePath(u"cloud"_qs);
        QDir().mkpath(cloud);
        for (int i = 0; i < count; ++i) {
            NoteRecord note = store->createNote(Rect(0, 0, 200, 200));
            if (i < conflicting) {
                note.text = u"changed elsewhere"_qs;
                note.modifiedAt = Date(launchTime + 50);
            }
            auto record = NoteCloudCodec::encodeNote(note, crypto, cloud);
            ASSERT_TRUE(record);
            record->changeTag = u"1"_qs;
            scripted.records.insert(record->recordName, *record);
        }
        scripted.calls.clear();
    }
};

TEST_F(SyncConflictGateTest, ManyConflictsPauseThePushBeforeAnyCopyIsMade)
{
    // 25 of 100 is exactly a quarter, which is enough to pause. The pause comes before anything
    // changes: no request, no extra note, and the 100 marks are kept.
    overlap(100, 25);
    const qsizetype notes = store->notes().size();
    waitOutEditing();
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Sync found an unusually large number of conflicting notes. "
                                "Sync was paused before creating copies. Your notes are unchanged."_qs));
    EXPECT_TRUE(scripted.calls.isEmpty());
    EXPECT_EQ(store->notes().size(), notes);
    EXPECT_EQ(store->syncBookkeeping().dirtyNoteIDs.size(), 100);
}

TEST_F(SyncConflictGateTest, FewerConflictsAreResolvedWithCopies)
{
    // 25 of 101 is about 24.8 percent, just under the quarter, so the push goes ahead.
    overlap(101, 25);
    const qsizetype notes = store->notes().size();
    waitOutEditing();
    EXPECT_NE(engine->status().kind, SyncStatus::Kind::error) << engine->status().message.toStdString();
    EXPECT_EQ(store->notes().size(), notes + 25); // each conflict keeps the local text as a copy
    EXPECT_FALSE(scripted.calls.isEmpty());
}

TEST(SyncConflictGate, PausesAtTwentyFiveConflictsAndAQuarterOfTheOverlap)
{
    // Both limits must be reached: 24 of 24 has the share but is one short of the count, 25 of 101
    // has the count but not the share, and 30 of 30 has both. An overlap of 0 gives no share to
    // measure, and the answer is false.
    for (const auto &[conflicts, overlapping, pauses] :
         {std::tuple{25, 100, true}, std::tuple{25, 101, false}, std::tuple{24, 24, false},
          std::tuple{30, 30, true}, std::tuple{25, 0, false}})
        EXPECT_EQ(SyncEngine::isConflictStorm(conflicts, overlapping), pauses)
            << conflicts << " of " << overlapping;
}

} // namespace

namespace {


} // namespace
