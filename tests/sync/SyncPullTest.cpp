#include "SyncEngineFixture.h"
#include "model/note/record/NoteRecord.h"
#include "sync/CloudChangeToken.h"
#include "sync/NoteCloudCodec.h"
#include "sync/SyncRecordTypes.h"

#include <algorithm>

namespace {

// Pulls from a scripted server: what a fetched page holds and how the server fails are set by
// the test; the store, the baselines and the defaults are real.
class SyncPullTest : public SyncEngineFixture
{
protected:
    void SetUp() override
    {
        makeEngine();
        markConverged();
        ASSERT_TRUE(engine->start(false));
        settle();
        scripted.sinceAsked.clear();
        QDir().mkpath(dir.filePath(u"elsewhere"_qs));
    }

    // A note as another computer saved it: its record with the payload file at hand.
    CloudDatabase::ZoneChange noteChange(const QString &text, Date modifiedAt = Date(launchTime - 60))
    {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = text;
        note.modifiedAt = modifiedAt;
        note.contentEditedAt = modifiedAt;
        auto record = NoteCloudCodec::encodeNote(note, crypto, dir.filePath(u"elsewhere"_qs));
        EXPECT_TRUE(record);
        record->changeTag = u"1-a"_qs;
        return {*record, false};
    }
    static CloudDatabase::ZoneChange deletion(const QUuid &id, const char *type = SyncRecordTypes::note)
    {
        CloudRecord tombstone;
        tombstone.recordName = Identifier::text(id);
        tombstone.recordType = QString::fromLatin1(type);
        return {tombstone, true};
    }
    void serve(QList<CloudDatabase::ZoneChange> changes, const QString &lastSequence = u"7"_qs)
    {
        scripted.zoneChanges.append(CloudDatabase::ZoneChanges{std::move(changes), lastSequence});
    }
    std::optional<bool> pull(SyncEngine::FetchMode mode = SyncEngine::FetchMode::incremental)
    {
        std::optional<bool> result;
        engine->fetchChanges(mode, [&](bool merged) { result = merged; });
        if (!result)
            settleUntil([&] { return result.has_value(); });
        return result;
    }
    std::optional<CloudChangeToken> storedToken() const { return engine->loadServerChangeToken(); }
    bool hasText(const QString &text) const
    {
        const QList<NoteRecord> &notes = store->notes();
        return std::any_of(notes.cbegin(), notes.cend(),
                           [&](const NoteRecord &note) { return note.text == text; });
    }
};

TEST_F(SyncPullTest, NineNotesApplyInIdOrderAsABatchOfEightAndOneOfOne)
{
    QList<CloudDatabase::ZoneChange> changes;
    for (int i = 0; i < 9; ++i)
        changes.append(noteChange(u"note "_qs + QString::number(i)));
    serve(changes);
    QStringList committed;
    engineServicesCommit = [&](const QUuid &id) { committed.append(Identifier::text(id)); };
    const int writesBefore = writer.completedWrites;

    EXPECT_EQ(pull(), true);
    EXPECT_EQ(writer.completedWrites - writesBefore, 2);
    QStringList applied;
    for (const NoteRecord &note : store->notes())
        applied.append(Identifier::text(note.id));
    QStringList sorted = applied;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(applied.size(), 9);
    EXPECT_EQ(applied, sorted);
    for (const NoteRecord &note : store->notes())
        EXPECT_EQ(engine->noteBaseline(note.id), note.modifiedAt);
    EXPECT_EQ(storedToken(), (CloudChangeToken{u"epoch-1"_qs, u"7"_qs}));
    EXPECT_EQ(engine->status(), SyncStatus::idle());
    EXPECT_FALSE(engine->isSyncing());
}

TEST_F(SyncPullTest, AnExpiredTokenReplaysTheWholeZoneOnceAndStoresTheNewToken)
{
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    scripted.zoneChanges.append(
        std::unexpected(ScriptedCloudDatabase::failure(CloudError::Code::changeTokenExpired)));
    serve({noteChange(u"from the replay"_qs)}, u"12"_qs);
    EXPECT_EQ(pull(), true);
    EXPECT_EQ(scripted.sinceAsked, (QStringList{u"3"_qs, QString()}));
    EXPECT_TRUE(hasText(u"from the replay"_qs));
    EXPECT_EQ(storedToken(), (CloudChangeToken{u"epoch-1"_qs, u"12"_qs}));

    // A token of an older zone counts as expired too; without a stored token nothing replays.
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-0"_qs, u"12"_qs});
    scripted.sinceAsked.clear();
    EXPECT_EQ(pull(), true);
    EXPECT_EQ(scripted.sinceAsked, QStringList{QString()});
    defaults.remove(SyncEngine::tokenKey);
    scripted.sinceAsked.clear();
    scripted.zoneChanges.append(
        std::unexpected(ScriptedCloudDatabase::failure(CloudError::Code::changeTokenExpired)));
    EXPECT_EQ(pull(), false);
    EXPECT_EQ(scripted.sinceAsked, QStringList{QString()});
    EXPECT_FALSE(defaults.contains(SyncEngine::tokenKey));
}

TEST_F(SyncPullTest, NothingIsAppliedWhileTheUserTypesOrWhenAFileDidNotCome)
{
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    // What the store reports each time it saves the user's typing.
    engine->schedulePush(scheduler.clock().now());
    serve({noteChange(u"arrives later"_qs)});
    EXPECT_EQ(pull(), false);
    EXPECT_FALSE(hasText(u"arrives later"_qs));
    EXPECT_EQ(storedToken()->since, u"3");

    // Once typing stops the deferred fetch asks again and applies.
    serve({noteChange(u"arrives later"_qs)});
    for (int step = 0; step < 20 && !hasText(u"arrives later"_qs); ++step) {
        scheduler.advanceSeconds(0.5);
        settle();
    }
    EXPECT_TRUE(hasText(u"arrives later"_qs));

    CloudDatabase::ZoneChange missingFile = noteChange(u"half there"_qs);
    missingFile.record.set(u"payload"_qs, CloudAsset{});
    serve({missingFile});
    scheduler.advanceSeconds(3);
    EXPECT_EQ(pull(), false);
    EXPECT_FALSE(hasText(u"half there"_qs));
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Some data on your sync server couldn’t be downloaded. Mirvo "
                                "will retry without discarding local data."_qs));
}

TEST_F(SyncPullTest, AVanishedZoneForgetsItAndRebuilds)
{
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    scripted.zoneChanges.append(
        std::unexpected(ScriptedCloudDatabase::failure(CloudError::Code::zoneNotFound)));
    const int zoneChecks = scripted.ensureZoneCalls;
    EXPECT_EQ(pull(), false);
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Data on your sync server was reset. Rebuilding safely from "
                                "notes on this computer."_qs));
    EXPECT_EQ(defaults.value<bool>(SyncEngine::zoneCreatedKey), false);
    EXPECT_FALSE(defaults.contains(SyncEngine::tokenKey));
    EXPECT_FALSE(defaults.value<bool>(SyncEngine::didInitialSeedKey).value_or(false));
    EXPECT_TRUE(engine->isInitialConvergencePending());
    settleUntil([&] { return scripted.ensureZoneCalls > zoneChecks; });
    EXPECT_GT(scripted.ensureZoneCalls, zoneChecks);
}

TEST_F(SyncPullTest, ADeletionElsewhereMovesTheNoteToRecentlyDeleted)
{
    serve({noteChange(u"shared"_qs)});
    ASSERT_EQ(pull(), true);
    const QUuid id = store->notes().first().id;
    QList<QUuid> staged;
    stageDeleted = [&](const NoteRecord &note) { staged.append(note.id); };
    serve({deletion(id)});
    EXPECT_EQ(pull(), true);
    EXPECT_FALSE(store->noteExists(id));
    EXPECT_EQ(staged, QList<QUuid>{id});

    // A tombstone without a type changes nothing.
    serve({noteChange(u"stays"_qs)});
    ASSERT_EQ(pull(), true);
    const QUuid kept = store->notes().first().id;
    serve({deletion(kept, "")});
    EXPECT_EQ(pull(), true);
    EXPECT_TRUE(store->noteExists(kept));
}

TEST_F(SyncPullTest, TheFirstDownloadRetiresTheWelcomeNotesMadeHere)
{
    defaults.setValue<bool>(SyncEngine::didInitialSeedKey, false);
    const QUuid uploaded = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid localOnly = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid kept = store->createNote(Rect(0, 0, 200, 200)).id;
    engine->setNoteBaseline(uploaded, store->noteByID(uploaded)->modifiedAt);
    store->acknowledgeCloudPush(store->syncBookkeeping().dirtyNoteIDs, {}, {}, {}, {}, {});
    retirableWelcomeNotes = {uploaded, localOnly};
    serve({noteChange(u"from the server"_qs)});
    EXPECT_EQ(pull(), true);
    EXPECT_FALSE(store->noteExists(uploaded));
    EXPECT_FALSE(store->noteExists(localOnly));
    EXPECT_TRUE(store->noteExists(kept));
    // Deleted on the server too only where it went there.
    EXPECT_EQ(store->syncBookkeeping().deletedNoteIDs, QSet<QUuid>{uploaded});

    // Once the account's first upload is done, nothing is retired.
    defaults.setValue<bool>(SyncEngine::didInitialSeedKey, true);
    retirableWelcomeNotes = {kept};
    serve({noteChange(u"more"_qs)});
    EXPECT_EQ(pull(), true);
    EXPECT_TRUE(store->noteExists(kept));
}

TEST_F(SyncPullTest, ANoteThatVanishedWithoutADeletionStopsSyncBeforeTheMerge)
{
    AppPreferences preferences = store->preferences();
    preferences.cloudSyncEnabled = true;
    store->setPreferences(std::move(preferences));
    const QUuid deletedByUser = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid lostA = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid lostB = store->createNote(Rect(0, 0, 200, 200)).id;
    scheduler.advanceSeconds(3);
    // New notes pass and join the roster.
    serve({noteChange(u"first"_qs)}, u"5"_qs);
    ASSERT_EQ(pull(), true);

    // A deletion the server will hear of is explained.
    store->deleteNote(deletedByUser, false);
    scheduler.advanceSeconds(3);
    serve({noteChange(u"second"_qs)}, u"6"_qs);
    ASSERT_EQ(pull(), true);

    // Gone with nothing left to tell the server: two notes, one pause.
    for (const QUuid &id : {lostA, lostB})
        store->deleteNote(id, false);
    store->acknowledgeCloudPush({}, store->syncBookkeeping().deletedNoteIDs, {}, {}, {}, {});
    scheduler.advanceSeconds(3);
    serve({noteChange(u"never merged"_qs)}, u"9"_qs);
    EXPECT_EQ(pull(), false);
    EXPECT_FALSE(hasText(u"never merged"_qs));
    EXPECT_EQ(storedToken()->since, u"6");
    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    const QString text = u"Mirvo noticed an unexpected change to the local note list. Sync was "
                         "turned off before deleting anything from your sync server. Your notes "
                         "on this computer were left unchanged."_qs;
    EXPECT_EQ(engine->status(), SyncStatus::error(text));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().informativeText, text);
}

TEST_F(SyncPullTest, AChangeNoticeWhileTheUserTypesFetchesOnlyOnceTheyStop)
{
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    serve({noteChange(u"from the feed"_qs)});
    engine->schedulePush(scheduler.clock().now());
    engine->requestRemoteFetch();
    // Still typing 2 s later: the fetch waits another 2.5 s from that check.
    scheduler.advanceSeconds(2);
    engine->schedulePush(scheduler.clock().now());
    settle();
    scheduler.advanceSeconds(0.6);
    settle();
    EXPECT_TRUE(scripted.sinceAsked.isEmpty());
    settleUntil([&] {
        scheduler.advanceSeconds(0.25);
        return hasText(u"from the feed"_qs);
    });
    EXPECT_TRUE(hasText(u"from the feed"_qs));
    EXPECT_EQ(scripted.sinceAsked, QStringList{u"3"_qs});
}

} // namespace
