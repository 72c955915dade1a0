/*
 * Fetches change pages from a scripted server through the real engine and checks what reaches the
 * note store, the stored change token, the status and the alerts. A test queues pages or failures
 * with serve() or straight into scripted.zoneChanges, in the order the engine will ask for them,
 * and only then starts the fetch, since each request uses up one entry. pull() runs a fetch until
 * its callback reports whether it merged. scripted.sinceAsked lists the sequence each request
 * started from and is cleared before the requests a test wants to check. Recent typing holds a
 * merge back, so tests that edit notes first move the scheduler on by a few seconds.
 */
#include "SyncEngineFixture.h"
#include "model/note/record/NoteRecord.h"
#include "sync/CloudChangeToken.h"
#include "sync/NoteCloudCodec.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <algorithm>

namespace {

// Pulls from a scripted server: what a fetched page holds and how the server fails are set by
// the test; the store, the baselines and the defaults are real.
class SyncPullTest : public SyncEngineFixture
{
protected:
    // The engine counts as converged before it starts, so these tests begin in the ordinary state
    // after a first sync. Those about the first download or a rebuild take that state away again.
    void SetUp() override
    {
        makeEngine();
        markConverged();
        ASSERT_TRUE(engine->start(false));
        settle();
        // Cleared only after the start has settled, so that requests made by the start don't mix
        // with those of the test.
        scripted.sinceAsked.clear();
        // noteChange() encodes into this folder, so it has to exist before the first note is made.
        QDir().mkpath(dir.filePath(u"elsewhere"_qs));
    }

    // A note as another computer saved it: its record with the payload file at hand.
    CloudDatabase::ZoneChange noteChange(const QString &text, Date modifiedAt = Date(launchTime - 60),
                                         const QUuid &id = Identifier::make(),
                                         const QString &title = QString())
    {
        // Both dates get the same value, by default a minute before launchTime. A test that needs
        // a later revision passes its own date, as the mended record below does with launchTime -
        // 30.
        NoteRecord note;
        note.id = id;
        note.title = title;
        note.text = text;
        note.modifiedAt = modifiedAt;
        note.contentEditedAt = modifiedAt;
        return noteChange(note);
    }
    // Takes a whole record, for tests that send back a changed copy of a note the store already
    // holds. The change tag is the same for each record made here, so a test that depends on
    // revisions sets its own. The false in the result marks a saved record, where deletion()
    // passes true.
    CloudDatabase::ZoneChange noteChange(const NoteRecord &note)
    {
        auto record = NoteCloudCodec::encodeNote(note, crypto, dir.filePath(u"elsewhere"_qs));
        EXPECT_TRUE(record);
        record->changeTag = u"1-a"_qs;
        return {*record, false};
    }
    // A tombstone carries no fields, just the name and the type. The type can be replaced so that
    // a test can send one with an empty type.
    static CloudDatabase::ZoneChange deletion(const QUuid &id, const char *type = SyncRecordTypes::note)
    {
        CloudRecord tombstone;
        tombstone.recordName = Identifier::text(id);
        tombstone.recordType = QString::fromLatin1(type);
        return {tombstone, true};
    }
    // Queues one page. Two calls answer two successive requests, and lastSequence is what the
    // stored token's `since` becomes once the page has been merged.
    void serve(QList<CloudDatabase::ZoneChange> changes, const QString &lastSequence = u"7"_qs)
    {
        scripted.zoneChanges.append(ScriptedCloudDatabase::ZoneChangesScript{std::move(changes), lastSequence, {}});
    }
    // Three outcomes stay apart: true when the fetch merged, false when it ended without merging,
    // and no value when the callback did not come while settling. Comparing with true or false
    // therefore also fails on a fetch that never reports.
    std::optional<bool> pull(SyncEngine::FetchMode mode = SyncEngine::FetchMode::incremental)
    {
        std::optional<bool> result;
        engine->fetchChanges(mode, [&](bool merged) { result = merged; });
        // The callback may already have run inside fetchChanges(), and then there is nothing to
        // wait for.
        if (!result)
            settleUntil([&] { return result.has_value(); });
        return result;
    }
    std::optional<CloudChangeToken> storedToken() const { return engine->loadServerChangeToken(); }
    // Compares the whole text, so each note a test looks for needs a text no other note has.
    bool hasText(const QString &text) const
    {
        const QList<NoteRecord> &notes = store->notes();
        return std::any_of(notes.cbegin(), notes.cend(),
                           [&](const NoteRecord &note) { return note.text == text; });
    }
};

// Commits are seen through the writer: nine notes fill a first batch of 8 and leave 1 for a
// second, hence two completed writes.
TEST_F(SyncPullTest, NineNotesApplyInIdOrderAsABatchOfEightAndOneOfOne)
{
    QList<CloudDatabase::ZoneChange> changes;
    for (int i = 0; i < 9; ++i)
        changes.append(noteChange(u"note "_qs + QString::number(i)));
    serve(changes);
    QStringList committed;
    engineServicesCommit = [&](const QUuid &id) { committed.append(Identifier::text(id)); };
    // Taken after set-up, because the writer's count already includes whatever was saved before
    // the pull.
    const int writesBefore = writer.completedWrites;

    EXPECT_EQ(pull(), true);
    EXPECT_EQ(writer.completedWrites - writesBefore, 2);
    QStringList applied;
    for (const NoteRecord &note : store->notes())
        applied.append(Identifier::text(note.id));
    // The store's order is compared with the sorted identifiers and not with the page, which lists
    // the notes in the order they were made.
    QStringList sorted = applied;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(applied.size(), 9);
    EXPECT_EQ(applied, sorted);
    // A pulled note's baseline is its own modification date: the version here and the one on the
    // server are the same.
    for (const NoteRecord &note : store->notes())
        EXPECT_EQ(engine->noteBaseline(note.id), note.modifiedAt);
    // The epoch comes from the scripted zone and the "7" from serve()'s default.
    EXPECT_EQ(storedToken(), (CloudChangeToken{u"epoch-1"_qs, u"7"_qs}));
    EXPECT_EQ(engine->status(), SyncStatus::idle());
    EXPECT_FALSE(engine->isSyncing());
}

TEST_F(SyncPullTest, AnExpiredTokenReplaysTheWholeZoneOnceAndStoresTheNewToken)
{
    // The token makes the replay possible. The first request asks from "3" and is refused as
    // expired, the second asks from a null string, the start of the zone, and its page ends at
    // "12", which becomes the new token.
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    scripted.zoneChanges.append(
        std::unexpected(ScriptedCloudDatabase::failure(CloudError::Code::changeTokenExpired)));
    serve({noteChange(u"from the replay"_qs)}, u"12"_qs);
    EXPECT_EQ(pull(), true);
    EXPECT_EQ(scripted.sinceAsked, (QStringList{u"3"_qs, QString()}));
    EXPECT_TRUE(hasText(u"from the replay"_qs));
    EXPECT_EQ(storedToken(), (CloudChangeToken{u"epoch-1"_qs, u"12"_qs}));

    // Without a stored token nothing replays.
    defaults.remove(SyncEngine::tokenKey);
    scripted.sinceAsked.clear();
    scripted.zoneChanges.append(
        std::unexpected(ScriptedCloudDatabase::failure(CloudError::Code::changeTokenExpired)));
    // This request already began at the start of the zone, so a replay would only ask the same
    // thing again. The refusal ends the pull after one request.
    EXPECT_EQ(pull(), false);
    EXPECT_EQ(scripted.sinceAsked, QStringList{QString()});
    EXPECT_FALSE(defaults.contains(SyncEngine::tokenKey));
}

TEST_F(SyncPullTest, NothingIsAppliedWhileTheUserTypesOrWhenAFileDidNotCome)
{
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    // What the store reports each time it saves the user's typing.
    engine->schedulePush(scheduler.clock().now());
    // This page is used up by a pull that merges nothing, which is why the same text is served a
    // second time below.
    serve({noteChange(u"arrives later"_qs)});
    EXPECT_EQ(pull(), false);
    EXPECT_FALSE(hasText(u"arrives later"_qs));
    // The page ended at "7" but the token stays at "3". Had it moved on, the next request would
    // start behind the note and never bring it.
    EXPECT_EQ(storedToken()->since, u"3");

    // Once typing stops the deferred fetch asks again and applies.
    serve({noteChange(u"arrives later"_qs)});
    // At most 20 steps of 0.5 s, 10 s in all. Settling after each step lets the work that fell due
    // finish before the clock moves again.
    for (int step = 0; step < 20 && !hasText(u"arrives later"_qs); ++step) {
        scheduler.advanceSeconds(0.5);
        settle();
    }
    EXPECT_TRUE(hasText(u"arrives later"_qs));

    // A note whose file did not come is set aside; the rest of the pull applies.
    CloudDatabase::ZoneChange missingFile = noteChange(u"half there"_qs);
    // The payload field is still there but names no file, as after a download that brought the
    // record alone.
    missingFile.record.set(u"payload"_qs, CloudAsset{});
    serve({missingFile, noteChange(u"whole"_qs)});
    scheduler.advanceSeconds(3);
    EXPECT_EQ(pull(), true);
    EXPECT_FALSE(hasText(u"half there"_qs));
    EXPECT_TRUE(hasText(u"whole"_qs));
    EXPECT_EQ(engine->status(), SyncStatus::idle());
}

// Batches grow while the pull goes on: 8 and 16 make 24, and the third takes the 6 that remain.
TEST_F(SyncPullTest, ThirtyNotesCommitInDoublingBatches)
{
    QList<CloudDatabase::ZoneChange> changes;
    for (int i = 0; i < 30; ++i)
        changes.append(noteChange(u"note "_qs + QString::number(i)));
    serve(changes);
    const int writesBefore = writer.completedWrites;
    EXPECT_EQ(pull(), true);
    EXPECT_EQ(store->notes().size(), 30);
    EXPECT_EQ(writer.completedWrites - writesBefore, 3); // 8, 16, then 6
}

TEST_F(SyncPullTest, AZoneMadeAnewSinceTheLastPullIsRebuiltAndReplayedFromItsStart)
{
    serve({noteChange(u"from the old zone"_qs)}, u"40"_qs);
    // Leaves a token of "epoch-1" and "40", which the next request will send to a zone that no
    // longer matches it.
    ASSERT_EQ(pull(), true);
    const QUuid mine = store->notes().first().id;
    scripted.sinceAsked.clear();
    // The database was deleted and made again: its epoch is new and its numbering starts over.
    scripted.zone = CloudDatabase::Zone{u"epoch-2"_qs};
    // The first page answers the request from "40" and deliberately ends at "40" too, so the
    // sequence gives no hint of the reset and the epoch alone has to. The page queued after it
    // answers the replay.
    serve({}, u"40"_qs);
    serve({noteChange(u"written after the reset"_qs)}, u"2"_qs);
    // The pull that finds the new epoch merges nothing. The replay runs after its callback, so the
    // note is waited for separately.
    EXPECT_EQ(pull(), false);
    EXPECT_TRUE(settleUntil([&] { return hasText(u"written after the reset"_qs); }));
    // Just the first two requests are compared, since the rebuild may be followed by further
    // fetches.
    EXPECT_EQ(scripted.sinceAsked.mid(0, 2), (QStringList{u"40"_qs, QString()}));
    EXPECT_EQ(storedToken(), (CloudChangeToken{u"epoch-2"_qs, u"2"_qs}));
    // What this computer had goes to the new zone.
    EXPECT_TRUE(settleUntil([&] { return scripted.records.contains(Identifier::text(mine)); }));
}

TEST_F(SyncPullTest, ARecordNoComputerCanReadIsSetAsideAndToldOnceByItsNoteName)
{
    serve({noteChange(u"shared"_qs)});
    ASSERT_EQ(pull(), true);
    const QUuid local = store->notes().first().id;
    const QString skippedFile = QDir(store->paths().dataFolder).filePath(u"ck-skipped-records.json"_qs);
    // Reads the file anew at each call, because the engine rewrites it between the checks. A file
    // that is not there gives an empty object, the same as nothing skipped.
    auto skipped = [&] {
        QFile file(skippedFile);
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll()).object().value(u"revisionByRecordName").toObject()
                   : QJsonObject();
    };

    // No date: no reader of any version takes it.
    CloudRecord broken;
    // Built by hand because encodeNote() would write the dates. The title is set so that the alert
    // has a name to show.
    broken.recordType = QString::fromLatin1(SyncRecordTypes::note);
    broken.recordName = Identifier::text(Identifier::make());
    broken.changeTag = u"1-broken"_qs;
    broken.set(u"title"_qs, u"Groceries"_qs);
    ScriptedCloudDatabase::ZoneChangesScript changes{{{broken, false}, noteChange(u"fine"_qs)}, u"8"_qs, {}};
    // Too large for the feed: known only by name and revision.
    changes.setAside.append({Identifier::text(local), u"2-huge"_qs,
                             QString::fromLatin1(SyncRecordTypes::note), QString(),
                             CloudDatabase::SetAsideDocument::Reason::tooLarge});
    scripted.zoneChanges.append(changes);
    EXPECT_EQ(pull(), true);
    EXPECT_TRUE(hasText(u"fine"_qs));
    EXPECT_TRUE(hasText(u"shared"_qs)); // this computer's copy stays as it was
    // The token moves on although two records were set aside. Holding it back would bring the same
    // two records with every later pull.
    EXPECT_EQ(storedToken()->since, u"8");
    EXPECT_EQ(engine->status(), SyncStatus::idle());
    // One alert names both records. The unreadable one is named by the title in its record. The
    // one too large brought no fields, so its name comes from the copy kept here, which has no
    // title and is called by its text.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].informativeText.contains(u"“Groceries” couldn’t be read."));
    EXPECT_TRUE(alerts[0].informativeText.contains(u"“shared” is too large to sync."));
    EXPECT_EQ(skipped().value(broken.recordName).toString(), u"1-broken");
    EXPECT_EQ(skipped().value(Identifier::text(local)).toString(), u"2-huge");

    // The same revisions again pass quietly.
    scripted.zoneChanges.append(changes);
    // A full replay brings the same records again whatever the token says. Their revisions match
    // those in the file, so no second alert appears.
    EXPECT_EQ(pull(SyncEngine::FetchMode::fullReplay), true);
    EXPECT_EQ(alerts.size(), 1);

    // A revision that reads is applied and leaves the file.
    serve({noteChange(u"mended"_qs, Date(launchTime - 30),
                      *Identifier::parse(broken.recordName))});
    // The record has the broken one's name and can be read, so it becomes a note and its entry
    // goes.
    EXPECT_EQ(pull(), true);
    EXPECT_TRUE(hasText(u"mended"_qs));
    EXPECT_FALSE(skipped().contains(broken.recordName));
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(SyncPullTest, AnUntitledNoteMadeHereThatClashesWithALesserPulledOneTakesTheNextNumber)
{
    const QUuid mine = store->createNote(Rect(0, 0, 200, 200)).id;
    // The highest version 4 UUID and nearly the lowest, so that the identifier made for `mine` can
    // be expected to lie between them.
    const QUuid greater = *Identifier::parse(u"FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF"_qs);
    const QUuid lesser = *Identifier::parse(u"00000000-0000-4000-8000-000000000001"_qs);
    const auto titleOf = [&](const QUuid &id) { return store->noteByID(id)->title; };
    ASSERT_EQ(titleOf(mine), u"Untitled");

    // Made elsewhere with the greater identifier: the computer that made it renames it.
    serve({noteChange(u"made elsewhere"_qs, Date(launchTime - 60), greater, u"Untitled"_qs)});
    ASSERT_EQ(pull(), true);
    // Both titles stay equal for now. Of two clashing notes the one with the greater identifier
    // gives way, and only on the computer that made it, so the two sides never rename at once.
    EXPECT_EQ(titleOf(mine), u"Untitled");
    EXPECT_EQ(titleOf(greater), u"Untitled");

    // With the lesser one, this computer's note takes the next number as an edit of its own.
    serve({noteChange(u"also elsewhere"_qs, Date(launchTime - 60), lesser, u"Untitled"_qs)});
    ASSERT_EQ(pull(), true);
    EXPECT_EQ(titleOf(lesser), u"Untitled");
    // Now `mine` is the greater of the pair and was made here, so it gives way. It also becomes
    // dirty, or the new title would stay on this computer.
    EXPECT_EQ(titleOf(mine), u"Untitled 1");
    EXPECT_EQ(titleOf(greater), u"Untitled"); // still its maker's to rename
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(mine));

    // Another computer gave it the same title meanwhile: the same note, no conflict copy.
    NoteRecord renamedElsewhere = *store->noteByID(mine);
    // Copied after the rename, so the incoming version differs from the local one in its date
    // alone. The local note is still dirty, and the equal content is what keeps this from counting
    // as a conflict.
    renamedElsewhere.modifiedAt = Date(launchTime + 30);
    serve({noteChange(renamedElsewhere)});
    ASSERT_EQ(pull(), true);
    // `mine`, `greater` and `lesser`; a conflict copy would make four.
    EXPECT_EQ(store->notes().size(), 3);
    EXPECT_EQ(titleOf(mine), u"Untitled 1");

    // The rename reaches the server.
    scheduler.advanceSeconds(3);
    EXPECT_TRUE(settleUntil([&] {
        return scripted.records.value(Identifier::text(mine)).string(u"title"_qs) == u"Untitled 1";
    }));
}

TEST_F(SyncPullTest, AVanishedZoneForgetsItAndRebuilds)
{
    engine->saveServerChangeToken(CloudChangeToken{u"epoch-1"_qs, u"3"_qs});
    scripted.zoneChanges.append(
        std::unexpected(ScriptedCloudDatabase::failure(CloudError::Code::zoneNotFound)));
    // Read before the pull, because the rebuild it sets off asks for the zone again and raises
    // this count.
    const int zoneChecks = scripted.ensureZoneCalls;
    EXPECT_EQ(pull(), false);
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Data on your sync server was reset. Rebuilding safely from "
                                "notes on this computer."_qs));
    // The key has to hold false, as a missing one would not compare equal. The seed flag below may
    // be either missing or false.
    EXPECT_EQ(defaults.value<bool>(SyncEngine::zoneCreatedKey), false);
    EXPECT_FALSE(defaults.contains(SyncEngine::tokenKey));
    EXPECT_FALSE(defaults.value<bool>(SyncEngine::didInitialSeedKey).value_or(false));
    EXPECT_TRUE(engine->isInitialConvergencePending());
    // The zone is asked for after the pull has reported, so the count may not have risen yet when
    // pull() returns.
    settleUntil([&] { return scripted.ensureZoneCalls > zoneChecks; });
    EXPECT_GT(scripted.ensureZoneCalls, zoneChecks);
}

TEST_F(SyncPullTest, ADeletionElsewhereMovesTheNoteToRecentlyDeleted)
{
    serve({noteChange(u"shared"_qs)});
    ASSERT_EQ(pull(), true);
    const QUuid id = store->notes().first().id;
    QList<QUuid> staged;
    // Notes which notes are handed over for Recently Deleted, so the test can tell a kept copy
    // from a plain removal.
    stageDeleted = [&](const NoteRecord &note) { staged.append(note.id); };
    serve({deletion(id)});
    EXPECT_EQ(pull(), true);
    EXPECT_FALSE(store->noteExists(id));
    EXPECT_EQ(staged, QList<QUuid>{id});

    // A note that holds nothing leaves no copy, as when deleted here.
    serve({noteChange(QString())});
    // This note has neither text nor title. Its deletion must remove it and still leave `staged`
    // with the first identifier only.
    ASSERT_EQ(pull(), true);
    const QUuid empty = store->notes().first().id;
    serve({deletion(empty)});
    EXPECT_EQ(pull(), true);
    EXPECT_FALSE(store->noteExists(empty));
    EXPECT_EQ(staged, QList<QUuid>{id});

    // A tombstone without a type changes nothing.
    serve({noteChange(u"stays"_qs)});
    ASSERT_EQ(pull(), true);
    const QUuid kept = store->notes().first().id;
    // The name is that of a note that exists, so nothing but the missing type keeps it from being
    // deleted.
    serve({deletion(kept, "")});
    EXPECT_EQ(pull(), true);
    EXPECT_TRUE(store->noteExists(kept));
}

TEST_F(SyncPullTest, TheFirstDownloadRetiresTheWelcomeNotesMadeHere)
{
    // Undoes part of the set-up, so that this pull counts as the account's first download.
    defaults.setValue<bool>(SyncEngine::didInitialSeedKey, false);
    const QUuid uploaded = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid localOnly = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid kept = store->createNote(Rect(0, 0, 200, 200)).id;
    // A baseline marks this note as one the server has. The other two get none.
    engine->setNoteBaseline(uploaded, store->noteByID(uploaded)->modifiedAt);
    // Leaves none of the three notes waiting to be uploaded, as if no edit of theirs were unsent.
    store->acknowledgeCloudPush(store->syncBookkeeping().dirtyNoteIDs, {}, {}, {}, {}, {});
    // `kept` is left out. Like `localOnly` it has no baseline, so this list alone decides which of
    // the two goes.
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
    // Now `kept` is on the list too, and the finished first upload is all that protects it.
    retirableWelcomeNotes = {kept};
    serve({noteChange(u"more"_qs)});
    EXPECT_EQ(pull(), true);
    EXPECT_TRUE(store->noteExists(kept));
}

TEST_F(SyncPullTest, ANoteThatVanishedWithoutADeletionStopsSyncBeforeTheMerge)
{
    // The set-up starts the engine without this preference. It is turned on here so that finding
    // it off at the end shows that the engine did it.
    AppPreferences preferences = store->preferences();
    preferences.cloudSyncEnabled = true;
    store->setPreferences(std::move(preferences));
    const QUuid deletedByUser = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid lostA = store->createNote(Rect(0, 0, 200, 200)).id;
    const QUuid lostB = store->createNote(Rect(0, 0, 200, 200)).id;
    scheduler.advanceSeconds(3);
    // New notes pass and join the roster.
    serve({noteChange(u"first"_qs)}, u"5"_qs);
    // A merged pull also takes the three local notes into the roster that later pulls compare the
    // store with.
    ASSERT_EQ(pull(), true);

    // A deletion the server will hear of is explained.
    store->deleteNote(deletedByUser, false);
    // The deletion is still listed in deletedNoteIDs, which accounts for the missing note, and the
    // pull goes through.
    scheduler.advanceSeconds(3);
    serve({noteChange(u"second"_qs)}, u"6"_qs);
    ASSERT_EQ(pull(), true);

    // Gone with nothing left to tell the server: two notes, one pause.
    for (const QUuid &id : {lostA, lostB})
        store->deleteNote(id, false);
    // Acknowledging the deletions empties that list although nothing was sent, so the two notes
    // are now missing without a reason.
    store->acknowledgeCloudPush({}, store->syncBookkeeping().deletedNoteIDs, {}, {}, {}, {});
    scheduler.advanceSeconds(3);
    serve({noteChange(u"never merged"_qs)}, u"9"_qs);
    EXPECT_EQ(pull(), false);
    EXPECT_FALSE(hasText(u"never merged"_qs));
    // Still the "6" of the last merged page and not "9", so the unmerged page can be asked for
    // again.
    EXPECT_EQ(storedToken()->since, u"6");
    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    const QString text = u"Mirvo noticed an unexpected change to the local note list. Sync was "
                         "turned off before deleting anything from your sync server. Your notes "
                         "on this computer were left unchanged."_qs;
    EXPECT_EQ(engine->status(), SyncStatus::error(text));
    // Two notes are missing but the user is told once, in the same words as the status.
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
    // 2.6 s after the notice, just past the first wait of 2.5 s, while the last typing is only 0.6
    // s old. A fetch that ignored the second check would have gone out by now.
    scheduler.advanceSeconds(0.6);
    settle();
    EXPECT_TRUE(scripted.sinceAsked.isEmpty());
    // The condition itself moves the clock, 0.25 s each time it is evaluated, until the waiting
    // fetch falls due.
    settleUntil([&] {
        scheduler.advanceSeconds(0.25);
        return hasText(u"from the feed"_qs);
    });
    EXPECT_TRUE(hasText(u"from the feed"_qs));
    // One request from the stored token: the notice was neither lost nor answered twice.
    EXPECT_EQ(scripted.sinceAsked, QStringList{u"3"_qs});
}

} // namespace
