/*
 * Checks how the engine starts, stops, retries, converges and reacts to another account, with a
 * scripted database giving exact answers. The usual path is makeEngine, then markConverged to
 * avoid a full replay, then start or enable, then settle until the chain is finished. Where passes
 * are counted, accountStatusCalls serves as the counter. Delays are tested by advancing the manual
 * scheduler to just before the due moment and then onto it.
 */
#include "SyncEngineFixture.h"
#include "sync/CloudChangeToken.h"
#include "sync/NoteBaselinesFile.h"

#include <QtCore/QFile>

namespace {

using Code = CloudError::Code;

class SyncEngineLifecycleTest : public SyncEngineFixture
{};

TEST_F(SyncEngineLifecycleTest, TwoPassingFailuresInOnePassScheduleOneRetry)
{
    makeEngine();
    markConverged();
    // The failure stays in place for later passes too, so each retry fails again and the delay can
    // grow.
    scripted.status = std::unexpected(ScriptedCloudDatabase::failure(Code::networkFailure));
    ASSERT_TRUE(engine->start(false));
    settle();
    EXPECT_EQ(engine->status(), SyncStatus::error(u"scripted failure"_qs));
    EXPECT_TRUE(engine->isCloudRetryPending());
    EXPECT_EQ(engine->cloudRetryAttempt(), 1);
    // A second passing failure while a retry is pending joins it: the attempt stays at 1, so the
    // next delay is not lengthened.
    engine->scheduleTransientRetry(ScriptedCloudDatabase::failure(Code::serviceUnavailable));
    EXPECT_EQ(engine->cloudRetryAttempt(), 1);

    // The retry comes after 5 s; failing again, the next one waits 10 s.
    scheduler.advanceSeconds(4.9);
    settle();
    EXPECT_EQ(scripted.accountStatusCalls, 1);
    scheduler.advanceSeconds(0.1);
    settle();
    // 4.9 s and 0.1 s make the 5 s. The second call shows that the retry ran, and its failure
    // raises the attempt to 2.
    EXPECT_EQ(scripted.accountStatusCalls, 2);
    EXPECT_EQ(engine->cloudRetryAttempt(), 2);
    // The 10 s count from the failed retry and not from the start: 14.9 s in all is too early, 15
    // s is due.
    scheduler.advanceSeconds(9.9);
    settle();
    EXPECT_EQ(scripted.accountStatusCalls, 2);
    scheduler.advanceSeconds(0.1);
    settle();
    EXPECT_EQ(scripted.accountStatusCalls, 3);

    // A failure that retrying does not mend schedules nothing and leaves the counter.
    engine->stop();
    scripted.status = std::unexpected(ScriptedCloudDatabase::failure(Code::permissionFailure));
    ASSERT_TRUE(engine->start(false));
    settle();
    EXPECT_FALSE(engine->isCloudRetryPending());
    // The attempt was at least 2 before the stop. It is back at 0 after the restart, and this
    // failure has not raised it.
    EXPECT_EQ(engine->cloudRetryAttempt(), 0);
    EXPECT_EQ(engine->status().kind, SyncStatus::Kind::error);
}

TEST_F(SyncEngineLifecycleTest, AnExplicitStartAlwaysConvergesAndAQuietOneWritesNoReplayFlag)
{
    makeEngine();
    markConverged();
    ASSERT_TRUE(engine->start(false));
    // Read before settle, so these two show what start itself decided and not what the pass did
    // later.
    EXPECT_FALSE(engine->isInitialConvergencePending());
    EXPECT_FALSE(defaults.contains(SyncEngine::fullReplayPendingKey));
    settle();
    engine->stop();

    // With true, start writes the lasting flag and sets the pending state before it returns.
    ASSERT_TRUE(engine->start(true));
    EXPECT_TRUE(engine->isInitialConvergencePending());
    EXPECT_TRUE(defaults.value<bool>(SyncEngine::fullReplayPendingKey, false));
    settle();
    engine->stop();
    // The flag outlives the stop, so the next start converges again.
    EXPECT_FALSE(engine->isInitialConvergencePending());
    // The argument is false here, so it is the stored flag that brings the convergence back.
    ASSERT_TRUE(engine->start(false));
    EXPECT_TRUE(engine->isInitialConvergencePending());
}

TEST_F(SyncEngineLifecycleTest, ConvergenceFollowUpsRunAt2_6_15And30SecondsUntilAStop)
{
    makeEngine();
    ASSERT_TRUE(engine->start(true));
    settle();
    // Passes made by the start itself are taken out, so the loop counts follow-ups alone.
    const int afterStart = scripted.accountStatusCalls;
    // Each pair is a step in seconds and the total of follow-ups expected by then. The steps add
    // up: at 1.9 s none, at 2 s one, at 6 s two, at 15 s three and at 30 s four.
    for (const auto &[seconds, passes] : {std::pair{1.9, 0}, std::pair{0.1, 1}, std::pair{4.0, 2},
                                          std::pair{9.0, 3}, std::pair{15.0, 4}}) {
        scheduler.advanceSeconds(seconds);
        settle();
        EXPECT_EQ(scripted.accountStatusCalls - afterStart, passes) << seconds;
    }

    // After a stop and a start, nothing scheduled before fires; a new start arms its own.
    engine->stop();
    ASSERT_TRUE(engine->start(false)); // the replay flag is still set
    settle();
    const int afterRestart = scripted.accountStatusCalls;
    engine->stop();
    // 60 s is past the last follow-up at 30 s, so an unchanged count shows that the stops dropped
    // the timers of both runs.
    scheduler.advanceSeconds(60);
    settle();
    EXPECT_EQ(scripted.accountStatusCalls, afterRestart);
}

TEST_F(SyncEngineLifecycleTest, APassEnqueuedBeforeARestartIsSkippedOneAfterItRuns)
{
    makeEngine();
    markConverged();
    ASSERT_TRUE(engine->start(false));
    QStringList ran;
    // Nothing is pumped before the stop, so this pass is still waiting in the chain when its
    // generation ends.
    engine->enqueueSyncPass([&](std::function<void()> done) {
        ran.append(u"old"_qs);
        done();
    });
    engine->stop();
    ASSERT_TRUE(engine->start(false));
    const SyncPassHandle last = engine->enqueueSyncPass([&](std::function<void()> done) {
        ran.append(u"new"_qs);
        // A pass reports its end through done. Without this call the handle would not become
        // finished and the wait below would time out.
        done();
    });
    // Starting again while started hands back the chain and queues nothing.
    EXPECT_EQ(engine->start(false), last);
    // As the newest pass, last finishes after those queued ahead of it, so an old pass that was
    // going to run would already be in the list.
    settleUntil([&] { return last->isFinished(); });
    EXPECT_EQ(ran, QStringList{u"new"_qs});
}

TEST_F(SyncEngineLifecycleTest, RequiringAReplayTwiceInOneGenerationArmsTheFollowUpsOnce)
{
    makeEngine();
    markConverged();
    ASSERT_TRUE(engine->start(false));
    settle();
    const quint64 generation = engine->lifecycleGeneration();
    EXPECT_TRUE(engine->requireInitialFullReplay(generation));
    EXPECT_TRUE(engine->requireInitialFullReplay(generation));
    // Counted after two calls. The third must still return true but add no timer.
    const qsizetype armed = scheduler.pendingCount();
    EXPECT_TRUE(engine->requireInitialFullReplay(generation));
    EXPECT_EQ(scheduler.pendingCount(), armed);
    // With generation 3 current, asking for 4 is refused, so a caller has to hold the number of
    // the run it acts for.
    EXPECT_FALSE(engine->requireInitialFullReplay(generation + 1)); // not this generation
}

TEST_F(SyncEngineLifecycleTest, AnotherAccountTurnsSyncOffWithANoticeUnlessApproved)
{
    makeEngine();
    markConverged();
    AppPreferences preferences = store->preferences();
    // Turned on by hand because this test goes through start and not enable. Otherwise the later
    // check that it went off would prove nothing.
    preferences.cloudSyncEnabled = true;
    store->setPreferences(preferences);
    scripted.userRecordNames = {u"server/bob"_qs};
    ASSERT_TRUE(engine->start(false));
    settle();
    // No stop is called here: start accepted, and the engine stopped itself once the pass saw bob
    // where alice was recorded.
    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, u"Sync Was Turned Off");
    EXPECT_TRUE(alerts[0].informativeText.startsWith(u"Mirvo detected a different sync account"));
    EXPECT_EQ(engine->status(), SyncStatus::error(alerts[0].informativeText));
    // Nothing of the old account was forgotten.
    EXPECT_EQ(defaults.value<QString>(SyncEngine::accountRecordNameKey), u"server/alice");
}

TEST_F(SyncEngineLifecycleTest, LockedNotesNeverMoveToAnotherAccount)
{
    makeEngine();
    markConverged();
    NoteRecord locked;
    locked.id = Identifier::make();
    locked.isLocked = true;
    locked.encryptedPayload = QByteArrayLiteral("sealed");
    store->setNotes({locked});
    scripted.userRecordNames = {u"server/bob"_qs};
    // The note has no key in the keychain, yet this start is accepted. With the converged state
    // set and no replay asked for, the refusal comes from the account check in the pass.
    ASSERT_TRUE(engine->start(false));
    settle();
    EXPECT_FALSE(engine->isStarted());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].informativeText.startsWith(u"To protect your locked notes"));

    // Enabling refuses before any key is touched.
    alerts.clear();
    std::optional<CloudSyncEnableResult::Value> result;
    // Calling enable approves a new account when no note is locked, but it does not override the
    // rule for locked notes.
    engine->enable([&](const CloudSyncEnableResult::Value &value) { result = value; });
    ASSERT_TRUE(settleUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<CloudSyncEnableResult::LockedNotesRequireOriginalAccount>(*result));
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
}

TEST_F(SyncEngineLifecycleTest, AnApprovedNewAccountIsBackedUpResetAndReplayed)
{
    makeEngine();
    markConverged();
    engine->saveServerChangeToken(CloudChangeToken{u"old-epoch"_qs, u"40"_qs});
    scripted.userRecordNames = {u"server/bob"_qs};
    std::optional<CloudSyncEnableResult::Value> result;
    // The call itself is the approval: the same change from alice to bob that turns sync off
    // through start is accepted here without an alert.
    engine->enable([&](const CloudSyncEnableResult::Value &value) { result = value; });
    ASSERT_TRUE(settleUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<CloudSyncEnableResult::Enabled>(*result)) << result->index();
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(defaults.value<QString>(SyncEngine::accountRecordNameKey), u"server/bob");
    settle();
    // The old account's place in its zone is gone; the new one's first pass seeded it.
    EXPECT_EQ(engine->loadServerChangeToken()->epoch, u"epoch-1");
    // One good pass does not end the convergence. The flag and the pending state are both still
    // set, so a restart would replay again.
    EXPECT_TRUE(defaults.value<bool>(SyncEngine::fullReplayPendingKey, false));
    EXPECT_TRUE(engine->isInitialConvergencePending());
}

TEST_F(SyncEngineLifecycleTest, AnAccountCheckThatFindsNoAccountDoesNotRetry)
{
    makeEngine();
    markConverged();
    // This is an answer and not an error: the status holds a value, unlike the std::unexpected
    // failures in the retry test, so there is nothing to retry.
    scripted.status = CloudDatabase::AccountStatus::noAccount;
    ASSERT_TRUE(engine->start(false));
    settle();
    EXPECT_EQ(engine->status(), SyncStatus::noAccount());
    EXPECT_FALSE(engine->isCloudRetryPending());
    // The pass ends at the account status and never asks whose account it is.
    EXPECT_EQ(scripted.userRecordNameCalls, 0);
    // Found again, the account takes the status back to idle.
    engine->stop();
    scripted.status = CloudDatabase::AccountStatus::available;
    ASSERT_TRUE(engine->start(false));
    settle();
    EXPECT_EQ(engine->status(), SyncStatus::idle());
    // The counters run on across both starts, so a total of one means that the run without an
    // account made no zone and no listener.
    EXPECT_EQ(scripted.ensureZoneCalls, 1);
    EXPECT_EQ(scripted.listenCalls, 1);
}

TEST_F(SyncEngineLifecycleTest, TheStartGatesRefuseAnUnpreparedStore)
{
    makeEngine();
    NoteRecord locked;
    locked.id = Identifier::make();
    locked.isLocked = true;
    locked.encryptedPayload = QByteArrayLiteral("sealed");
    // An empty list says that the references were recorded and there are none. The reset further
    // down makes them unknown instead.
    locked.lockedAttachmentSidecarReferences = QList<LockedAttachmentSidecarReference>();
    store->setNotes({locked});
    // Its key is not in the keyring.
    EXPECT_FALSE(engine->start(true));
    EXPECT_EQ(engine->status(),
              SyncStatus::error(u"Sync couldn’t start safely. Your notes are unchanged. Try again."_qs));
    // The entry is found by the note's id under the crypto's service name. The payload is only the
    // text "sealed", so the start does not depend on decrypting it.
    ASSERT_TRUE(keychain.write(NoteCrypto::keychainService, Identifier::text(locked.id), QByteArrayLiteral("key")));
    EXPECT_TRUE(engine->start(true));
    // A started engine hands back its chain when started again, so it has to be stopped for the
    // next call to meet the gate.
    engine->stop();
    // A list of attachment references never recorded is not an empty one.
    locked.lockedAttachmentSidecarReferences.reset();
    store->setNotes({locked});
    EXPECT_FALSE(engine->start(true));
}

TEST_F(SyncEngineLifecycleTest, TypingWithinTheQuietWindowOrAnOpenCompositionCountsAsEditing)
{
    makeEngine();
    markConverged();
    ASSERT_TRUE(engine->start(false));
    EXPECT_FALSE(engine->isEditingInProgress());
    // The window counts from the time passed in, here the present: at 2.4 s the user is still
    // editing, at 2.5 s no longer.
    engine->schedulePush(scheduler.clock().now());
    scheduler.advanceSeconds(2.4);
    EXPECT_TRUE(engine->isEditingInProgress());
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(engine->isEditingInProgress());
    // A composition has no time limit. It counts as editing although the window has just closed.
    composing = true;
    EXPECT_TRUE(engine->isEditingInProgress());
}

} // namespace

TEST_F(SyncEngineLifecycleTest, EveryChangeOfWhatTheSyncCardShowsIsAnnounced)
{
    makeEngine();
    markConverged();
    // A new account makes the enable reset and replay as well, so the pending convergence is among
    // the values that change.
    scripted.userRecordNames = {u"server/bob"_qs};
    using Shown = std::tuple<bool, bool, bool, SyncStatus::Kind>;
    // The four values are taken as one snapshot, so a difference in any of them shows up in a
    // single comparison.
    const auto shown = [this] {
        return Shown{engine->isPreparingEnable(), engine->isInitialConvergencePending(),
                     engine->lastSyncedAt().has_value(), engine->status().kind};
    };
    QList<Shown> announced;
    QObject context;
    engine->observeChanges(&context, [&] { announced << shown(); });
    std::optional<CloudSyncEnableResult::Value> result;
    engine->enable([&](const CloudSyncEnableResult::Value &value) { result = value; });
    // Nothing has been pumped yet, so the first notice must come from inside enable, with the
    // preparing flag already set.
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_TRUE(std::get<0>(announced.first())) << "the enable in preparation";
    ASSERT_TRUE(settleUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(engine->isPreparingEnable());
    settle();
    ASSERT_TRUE(engine->lastSyncedAt().has_value());
    // Nothing the card reads changed without a word after it.
    EXPECT_EQ(announced.constLast(), shown());
    // The stop clears the pending convergence that the new account left behind, so it changes a
    // shown value and has to announce that before it returns.
    engine->stop();
    EXPECT_EQ(announced.constLast(), shown());
}
