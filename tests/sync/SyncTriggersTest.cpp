#include "SyncPushFixture.h"
#include "model/preferences/AppPreferences.h"

namespace {

// The end of a user interaction and the return to the program, over the scripted server.
class SyncTriggersTest : public SyncPushFixture
{
protected:
    void SetUp() override
    {
        SyncPushFixture::SetUp();
        AppPreferences preferences = store->preferences();
        preferences.cloudSyncEnabled = true;
        store->setPreferences(preferences);
        settle();
    }
    Date secondsAgo(double seconds) const
    {
        return Date(scheduler.clock().now().secondsSinceReference() - seconds);
    }
    // Whether a full pass began within `seconds`, letting time pass in small steps.
    bool passBeginsWithin(double seconds)
    {
        const int checks = scripted.accountStatusCalls;
        for (double waited = 0; waited < seconds - 1e-9; waited += 0.05) {
            scheduler.advanceSeconds(0.05);
            settle();
            if (scripted.accountStatusCalls > checks)
                return true;
        }
        return false;
    }
};

TEST_F(SyncTriggersTest, TheEndOfAnInteractionSyncsOnceTypingSettlesButNotRightAfterASync)
{
    typeNote(u"first"_qs);
    waitOutEditing();
    scheduler.advanceSeconds(2);
    engine->schedulePush(secondsAgo(10));
    engine->requestFullSync();
    settle(); // a sync ends now
    engine->scheduleUserBoundarySync();
    EXPECT_FALSE(passBeginsWithin(2.9));
    engine->scheduleUserBoundarySync(); // 2.9 s after the sync: still nothing armed
    EXPECT_FALSE(passBeginsWithin(0.5));

    // Later, one second after an edit: the sync waits out the quiet window, 1.5 s.
    scheduler.advanceSeconds(10);
    engine->schedulePush(secondsAgo(1));
    engine->scheduleUserBoundarySync();
    EXPECT_FALSE(passBeginsWithin(1.4));
    // (At the very edge of the quiet window it may count as typing still and arm once more.)
    EXPECT_TRUE(passBeginsWithin(0.5));
    // Long after the edit: the least delay, 0.35 s.
    scheduler.advanceSeconds(10);
    settle();
    engine->scheduleUserBoundarySync();
    EXPECT_FALSE(passBeginsWithin(0.3));
    EXPECT_TRUE(passBeginsWithin(0.1));
}

TEST_F(SyncTriggersTest, OnlyTheNewestArmingFiresAndComposingTextPutsItOff)
{
    scheduler.advanceSeconds(10);
    engine->schedulePush(secondsAgo(1));
    engine->scheduleUserBoundarySync(); // would fire 1.5 s from now
    scheduler.advanceSeconds(1);
    engine->schedulePush(secondsAgo(0));
    engine->scheduleUserBoundarySync(); // 2.5 s from now instead
    EXPECT_FALSE(passBeginsWithin(2.4));
    // Typing through an input method when it falls due: armed again, not run.
    composing = true;
    EXPECT_FALSE(passBeginsWithin(1));
    composing = false;
    EXPECT_TRUE(passBeginsWithin(0.5));
}

TEST_F(SyncTriggersTest, ComingBackSyncsAtOnceWithoutWaitingOutTheBackoff)
{
    scripted.saveFailures = {ScriptedCloudDatabase::failure(CloudError::Code::serviceUnavailable)};
    const QUuid id = typeNote(u"mine"_qs);
    waitOutEditing();
    ASSERT_TRUE(engine->isCloudRetryPending());
    const int checks = scripted.accountStatusCalls;
    engine->requestFullSync();
    EXPECT_FALSE(engine->isCloudRetryPending());
    EXPECT_EQ(engine->cloudRetryAttempt(), 0);
    settle();
    EXPECT_GT(scripted.accountStatusCalls, checks);
    waitOutEditing();
    EXPECT_FALSE(isDirty(id));
}

TEST_F(SyncTriggersTest, TheEndOfAnInteractionStartsSyncThatIsOnButNotRunning)
{
    engine->stop();
    scheduler.advanceSeconds(10);
    engine->scheduleUserBoundarySync();
    scheduler.advanceSeconds(0.4);
    settle();
    EXPECT_TRUE(engine->isStarted());

    // Turned off, nothing starts it.
    engine->stop();
    AppPreferences preferences = store->preferences();
    preferences.cloudSyncEnabled = false;
    store->setPreferences(preferences);
    engine->scheduleUserBoundarySync();
    scheduler.advanceSeconds(0.4);
    settle();
    EXPECT_FALSE(engine->isStarted());
}

} // namespace
