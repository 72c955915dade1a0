/*
 * Checks how the engine settles local notes, their baselines and the server's records with one
 * another. A baseline is the modification date last agreed with the server: a baseline without a
 * note points to a deletion, and a note that differs from its baseline to an unsent edit. The
 * fixture starts the engine and lets it settle, helpers then arrange the three sides, and clearing
 * the marks before a step shows what that step alone marks. The preferences tests build on the
 * same fixture and play local and server dates against each other.
 */
#include "SyncEngineFixture.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "sync/PreferencesCloudRecord.h"
#include "sync/SyncRecordTypes.h"

namespace {

// What a pass does after a pull to settle with the server: deletions made here while sync could
// not hear of them, the records the server lacks, and the first upload of an account.
class SyncSettlingTest : public SyncEngineFixture
{
protected:
    void SetUp() override
    {
        makeEngine();
        markConverged();
        ASSERT_TRUE(engine->start(false));
        settle();
    }
    // A note this computer holds; `synced` gives it a baseline at its modification time plus
    // `baselineOffset`.
    NoteRecord addNote(bool synced, double baselineOffset = 0)
    {
        NoteRecord note;
        note.id = Identifier::make();
        note.modifiedAt = Date(launchTime - 100);
        store->setNotes(store->notes() + QList<NoteRecord>{note});
        // A difference counts in either direction: an offset of 5 puts the baseline 5 s after the
        // note's date, and the presence repair still treats the note as changed. With `synced`
        // false there is no baseline, as for a note that was not uploaded yet.
        if (synced)
            engine->setNoteBaseline(note.id, Date(launchTime - 100 + baselineOffset));
        return note;
    }
    const SyncBookkeeping &sync() const { return store->syncBookkeeping(); }
    void clearMarks()
    {
        // Acknowledges whatever is marked now, as a finished push would. The engine's baselines
        // stay, so notes that differ from theirs can be marked again.
        store->acknowledgeCloudPush(sync().dirtyNoteIDs, sync().deletedNoteIDs,
                                    sync().dirtyAttachmentIDs, sync().deletedAttachmentIDs,
                                    sync().dirtyFolderIDs, sync().deletedFolderIDs);
        store->acknowledgeCloudPreferencesPush();
    }
    std::optional<bool> repair()
    {
        // Empty until the callback runs, which keeps "no answer" apart from "answered false": an
        // empty result equals neither true nor false in the checks. The callback writes to this
        // local, so the answer has to come before the return.
        std::optional<bool> result;
        engine->repairCloudPresence([&](bool repaired) { result = repaired; });
        settleUntil([&] { return result.has_value(); });
        return result;
    }
    void serverHolds(const QUuid &id, const char *type)
    {
        CloudRecord record;
        record.recordName = Identifier::text(id);
        record.recordType = QString::fromLatin1(type);
        scripted.records.insert(record.recordName, record);
    }
};

TEST(SyncReconcileRule, UnexplainedLossesAreDeletionsUnlessTheyLookLikeAWrongCopy)
{
    struct Case
    {
        int unexplained;
        int baselines;
        bool converging;
        bool reconciles;
    };
    // Losses are refused from 25 on if they make up a quarter of the baselines: 24 of 30 passes on
    // the count, 25 of 101 on the share, 25 of 100 on neither. 100 are refused even at 1 percent
    // of 10000, and while converging a single loss is enough. No loss passes in either state.
    for (const Case &c : QList<Case>{{0, 0, true, true},
                                     {24, 30, false, true},
                                     {25, 101, false, true},
                                     {25, 100, false, false},
                                     {100, 10000, false, false},
                                     {1, 10, true, false},
                                     {5, 0, false, true}})
        EXPECT_EQ(SyncEngine::mayReconcileLosses(c.unexplained, c.baselines, c.converging),
                  c.reconciles)
            << c.unexplained << " of " << c.baselines;
}

TEST_F(SyncSettlingTest, TwentyFiveLossesAmong101BaselinesBecomePendingDeletions)
{
    for (int i = 0; i < 76; ++i)
        addNote(true);
    QSet<QUuid> vanished;
    for (int i = 0; i < 25; ++i)
        vanished.insert(Identifier::make());
    for (const QUuid &id : vanished)
        engine->setNoteBaseline(id, Date(launchTime - 100));
    // 76 held notes and 25 baselines without a note. The total is checked first because one
    // baseline fewer would make 25 a full quarter and turn the result around.
    ASSERT_EQ(engine->loadNoteBaselines().size(), 101);
    EXPECT_TRUE(engine->reconcileBaselines());
    // What remains after the subtraction are lost notes without a deletion mark, so empty means
    // that none was missed.
    EXPECT_TRUE(vanished.subtract(sync().deletedNoteIDs).isEmpty());
    EXPECT_FALSE(store->cloudPendingDeletesNeedSave()); // written at once
}

TEST_F(SyncSettlingTest, TwentyFiveLossesAmongAHundredBaselinesTurnSyncOffAndDeleteNothing)
{
    // 75 + 25 makes 100 baselines, so the 25 losses are exactly a quarter and look like a wrong or
    // damaged note list more than like deletions.
    for (int i = 0; i < 75; ++i)
        addNote(true);
    for (int i = 0; i < 25; ++i)
        engine->setNoteBaseline(Identifier::make(), Date(launchTime - 100));
    EXPECT_FALSE(engine->reconcileBaselines());
    EXPECT_TRUE(sync().deletedNoteIDs.isEmpty());
    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Sync Was Turned Off");
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Mirvo noticed an unexpected change to the local note list. Sync "
                                "was turned off before deleting anything from your sync server. "
                                "Your notes on this computer were left unchanged."_qs));
}

TEST_F(SyncSettlingTest, TheUploadSeedMarksWhatMovedFromItsBaselineOncePerGeneration)
{
    // The tolerance lies between these two: 0.5 ms off the baseline counts as unchanged, 2 ms as
    // moved. A note without a baseline is marked too.
    const NoteRecord close = addNote(true, 0.0005);
    const NoteRecord moved = addNote(true, 0.002);
    const NoteRecord never = addNote(false);
    clearMarks();
    engine->stop(); // the start pass seeded its generation already
    engine->seedResumeUploads();
    EXPECT_EQ(sync().dirtyNoteIDs, (QSet<QUuid>{moved.id, never.id}));
    EXPECT_TRUE(sync().dirtyPreferences);
    clearMarks();
    // `moved` and `never` still differ from their baselines, so the empty set shows that the
    // second call in a generation does nothing.
    engine->seedResumeUploads();
    EXPECT_TRUE(sync().dirtyNoteIDs.isEmpty());
    Q_UNUSED(close);
}

TEST_F(SyncSettlingTest, PresenceRepairMarksWhatTheServerLacksAndLeavesNotesDeletedElsewhere)
{
    // `present` is on the server and needs nothing. The other three are missing there: without a
    // baseline, or with a differing one, a note holds something unsent and is marked.
    // `deletedElsewhere` equals its baseline, so the server once had this version and lost it;
    // uploading it would bring back a deleted note.
    const NoteRecord present = addNote(true);
    const NoteRecord neverSynced = addNote(false);
    const NoteRecord editedSince = addNote(true, 5);
    const NoteRecord deletedElsewhere = addNote(true);
    serverHolds(present.id, SyncRecordTypes::note);
    scripted.records.remove(QString::fromLatin1(SyncRecordTypes::preferencesRecordName));
    clearMarks();
    EXPECT_EQ(repair(), true);
    EXPECT_EQ(sync().dirtyNoteIDs, (QSet<QUuid>{neverSynced.id, editedSince.id}));
    EXPECT_TRUE(sync().dirtyPreferences); // no preferences record on the server
    Q_UNUSED(deletedElsewhere);
    EXPECT_FALSE(engine->isLocallySettled());

    // A record of another type under a note's name: nothing is marked and sync pauses.
    clearMarks();
    serverHolds(neverSynced.id, SyncRecordTypes::folder);
    EXPECT_EQ(repair(), false);
    EXPECT_TRUE(sync().dirtyNoteIDs.isEmpty());
    EXPECT_FALSE(sync().dirtyPreferences);
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Some data on your sync server has an unexpected format. Sync "
                                "was paused to protect your notes."_qs));

    // A failing server: the pass will retry.
    scripted.records.remove(Identifier::text(neverSynced.id));
    // With the wrongly typed record gone, the failed fetch is the one fault left. The answer is
    // false again, but now a retry is pending.
    scripted.fetchFailures = {ScriptedCloudDatabase::failure(CloudError::Code::serviceUnavailable)};
    EXPECT_EQ(repair(), false);
    EXPECT_TRUE(engine->isCloudRetryPending());
    EXPECT_EQ(engine->status(), SyncStatus::error(u"Some changes didn't sync yet. Mirvo will retry."_qs));
}

} // namespace

namespace {

// The shared preferences against a scripted server whose copy another computer saved.
class SyncPreferencesPushTest : public SyncSettlingTest
{
protected:
    CloudRecord serverPreferences(double width, Date modifiedAt)
    {
        // Starts from the local preferences so that the two sides differ in width and date alone.
        AppPreferences preferences = store->preferences();
        preferences.defaultWidth = width;
        preferences.preferencesModifiedAt = modifiedAt;
        CloudRecord record = PreferencesCloudRecord::make(preferences);
        record.changeTag = u"7-server"_qs;
        return record;
    }
    // Changes a synced preference here (the store dates it) and lets its save ask for a push.
    Date editLocally(double width)
    {
        AppPreferences preferences = store->preferences();
        preferences.defaultWidth = width;
        store->setPreferences(preferences);
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds + 0.01);
        EXPECT_TRUE(sync().dirtyPreferences);
        return store->preferences().preferencesModifiedAt;
    }
    void push()
    {
        bool done = false;
        engine->pushPreferences(engine->lifecycleGeneration(), [&] { done = true; });
        settleUntil([&] { return done; });
    }
    std::optional<double> serverWidth() const
    {
        const auto read = PreferencesCloudRecord::read(scripted.records.value(name()));
        return read ? std::optional(read->defaultWidth) : std::nullopt;
    }
    static QString name() { return QString::fromLatin1(SyncRecordTypes::preferencesRecordName); }
};

TEST(SyncPreferencesRule, TheLocalSideWinsOnlyWhenItMovedPastTheBaselineAndTheServer)
{
    const Date baseline(100);
    // In order: local moved past the baseline and is newer; a tie with the server goes to the
    // local side; local still at its baseline loses; a newer server wins even without a baseline.
    EXPECT_TRUE(SyncEngine::shouldKeepLocalPreferences(Date(200), Date(150), baseline));
    EXPECT_TRUE(SyncEngine::shouldKeepLocalPreferences(Date(200), Date(200), std::nullopt));
    EXPECT_FALSE(SyncEngine::shouldKeepLocalPreferences(Date(100), Date(150), baseline));
    EXPECT_FALSE(SyncEngine::shouldKeepLocalPreferences(Date(200), Date(250), std::nullopt));
}

TEST_F(SyncPreferencesPushTest, ARaceTheLocalSideWinsIsPushedAgainHalfASecondLater)
{
    const Date local = editLocally(420);
    // Server and baseline share one date, 50 s before the edit, so the local side has moved and
    // the server has not.
    scripted.records.insert(name(), serverPreferences(300, local.addingSeconds(-50)));
    engine->setPreferencesBaseline(local.addingSeconds(-50));
    // Another computer saves between this push's fetch and its save, earlier than the edit.
    scripted.changedOnServer = {name()};
    const qsizetype saves = scripted.calls.size();
    push();
    EXPECT_EQ(scripted.calls.size(), saves + 1);
    EXPECT_TRUE(sync().dirtyPreferences);
    EXPECT_EQ(serverWidth(), 300);

    scripted.changedOnServer.clear();
    // 0.49 s brings no push and 0.51 s does, which pins the delay at half a second.
    scheduler.advanceSeconds(0.49);
    settle();
    EXPECT_EQ(scripted.calls.size(), saves + 1);
    scheduler.advanceSeconds(0.02);
    settle();
    EXPECT_EQ(scripted.calls.size(), saves + 2);
    EXPECT_EQ(serverWidth(), 420);
    EXPECT_FALSE(sync().dirtyPreferences);
}

TEST_F(SyncPreferencesPushTest, ANewerServerCopyIsTakenAndTheSameValuesOnlyMoveTheBaseline)
{
    const Date local = editLocally(420);
    // The server's date is 5 s past the local edit, so 510 replaces the unsent 420 and the mark is
    // dropped without a save.
    scripted.records.insert(name(), serverPreferences(510, local.addingSeconds(5)));
    const qsizetype saves = scripted.calls.size();
    push();
    EXPECT_EQ(scripted.calls.size(), saves);
    EXPECT_EQ(store->preferences().defaultWidth, 510);
    EXPECT_FALSE(sync().dirtyPreferences);

    // The same values under another date: nothing is saved, the baseline takes the server's.
    scheduler.advanceSeconds(10);
    const Date later = editLocally(640);
    // By date the local side would win here, being 3 s newer. Equal values make a save pointless,
    // so the baseline just moves to the server's date.
    scripted.records.insert(name(), serverPreferences(640, later.addingSeconds(-3)));
    push();
    EXPECT_EQ(scripted.calls.size(), saves);
    EXPECT_FALSE(sync().dirtyPreferences);
    EXPECT_EQ(defaults.value<double>(SyncEngine::prefsBaselineModifiedAtKey),
              later.addingSeconds(-3).unixSeconds());
}

} // namespace
