/*
 * Exercises the sync card of the General preferences tab against a fake sync engine, from switch
 * clicks and account entry to the status line and alerts. The fixture puts the engine into the
 * shell's connections, and card() then opens the window and returns the card under test. A click
 * on the switch reaches the engine, whose answer a test delivers by hand through engine.pending,
 * so the state between request and answer can be inspected. Preferences or account values that the
 * card should show from the start are stored before card() is called.
 */
#include "../windows/LaunchPromptFakes.h"
#include "PrefsFixture.h"
#include "TestShell.h"
#include "platform/desktop/AlertRequest.h"
#include "settings/cards/SyncCard.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/GeneralTab.h"
#include "sync/CloudAccount.h"
#include "sync/SyncStatusLine.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "windows/launch/CloudEnableOutcome.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

// Owns the fake engine and the list of alerts that the tests inspect. The shell and the alert
// callback refer to these members without owning them, so both must stay alive while the window is
// in use.
class SyncCardTest : public PrefsFixture
{
protected:
    void SetUp() override
    {
        PrefsFixture::SetUp();
        // The hook passes the address of the fixture's engine, so it has to be set before a test
        // opens the preferences window.
        adjustPrefsShell = [this](TestShell &shell) {
            shell.connections.cloudSync = &engine;
        };
    }

    // Opens the window with the engine connected and alerts recorded. Call it after storing
    // whatever the card should find on opening, and set engine.available to false first if no card
    // is wanted.
    SyncCard &card()
    {
        startIfNeeded();
        // The store is read after startIfNeeded() and handed over as a raw pointer; the fixture
        // keeps ownership.
        engine.store = store.get();
        desktop->onAlert([this](const AlertRequest &alert) { alerts << alert; });
        openWindow(PrefsTab::General);
        SyncCard *made = tab<GeneralTab>()->syncCard();
        // ASSERT_TRUE needs a function returning void, so a helper that returns a reference has to
        // use EXPECT_TRUE.
        EXPECT_TRUE(made);
        return *made;
    }

    // Builds the expected text with the same function that words the status line, so a change of
    // wording does not break the tests that merely need the line for sync being off.
    static QString offLine()
    {
        return syncStatusLine(false, {}, false, std::nullopt, Date(0));
    }

    FakeCloudSync engine;
    QList<AlertRequest> alerts;
};

TEST_F(SyncCardTest, NoCardWhereThisBuildCannotSync)
{
    // Availability is withdrawn before the window opens, which is why this test does without
    // card() and its check for an existing card.
    engine.available = false;
    openWindow(PrefsTab::General);
    EXPECT_FALSE(tab<GeneralTab>()->syncCard());
    // The search through the window's children also catches a card that was built but not returned
    // by the tab.
    EXPECT_FALSE(window->findChild<SyncCard *>());
}

TEST_F(SyncCardTest, TheSwitchShowsOnWhileEnablingAndFollowsTheEnginesAnswer)
{
    SyncCard &sync = card();
    EXPECT_TRUE(SymbolRegistry::contains(u"cloud")) << "the row's symbol is drawn";
    PrefsSwitch &control = *sync.syncSwitch();
    EXPECT_FALSE(control.isOn());
    EXPECT_EQ(sync.statusLine(), offLine());

    // The fake does not answer yet, so the switch is already on while the preference and the
    // status line have not followed.
    click(control);
    EXPECT_TRUE(control.isOn());
    EXPECT_EQ(sync.statusLine(), offLine()) << "sync is still off while it is prepared";
    // Two further clicks while the answer is outstanding must leave the count of enable requests
    // at 1.
    click(control);
    click(control);
    EXPECT_EQ(engine.enables, 1) << "a second enable never starts from the card";

    // The status changes before the answer is delivered, so the line can read as syncing as soon
    // as the card handles Enabled.
    engine.currentStatus = SyncStatus::syncing();
    engine.pending(CloudSyncEnableResult::Enabled{});
    EXPECT_TRUE(preferences().cloudSyncEnabled);
    EXPECT_TRUE(control.isOn());
    EXPECT_EQ(sync.statusLine(), QStringLiteral("Syncing…"));
    // Settling first gives a queued alert the chance to appear; an empty list checked earlier
    // would prove little.
    settle();
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SyncCardTest, AnswersWithoutWordLeaveTheSwitchOffAndFailuresAreReported)
{
    SyncCard &sync = card();
    // Both cancellations run on the same card, so the second round also shows that the first one
    // left the switch ready for another request. The explicit Value gives the braced list a single
    // element type.
    for (const CloudSyncEnableResult::Value &quiet :
         {CloudSyncEnableResult::Value(CloudSyncEnableResult::Cancelled{}),
          CloudSyncEnableResult::Value(CloudSyncEnableResult::AuthenticationCancelled{})}) {
        click(*sync.syncSwitch());
        engine.pending(quiet);
        settle();
        EXPECT_FALSE(sync.syncSwitch()->isOn());
    }
    EXPECT_TRUE(alerts.isEmpty());

    click(*sync.syncSwitch());
    engine.pending(CloudSyncEnableResult::BackupFailed{});
    // Checked before settle(): the switch goes back with the answer itself and does not wait for
    // the alert.
    EXPECT_FALSE(sync.syncSwitch()->isOn());
    settle();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Sync Wasn’t Enabled"));
    // This failure names no custom buttons, unlike the locked note below, which adds one that
    // leads to the note.
    EXPECT_TRUE(alerts[0].buttons.isEmpty());

    // A locked note named by title and id is offered to be shown.
    const QUuid noteID = QUuid::createUuid();
    click(*sync.syncSwitch());
    engine.pending(CloudSyncEnableResult::LockedKeyPreparationFailed{
        QStringLiteral("Key missing."), noteID, QStringLiteral("Diary")});
    settle();
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].buttons, (QStringList{QStringLiteral("Show Note"), QStringLiteral("OK")}));
    EXPECT_EQ(alerts[1].informativeText, lockedNoteKeyFailureText(QStringLiteral("Diary"), noteID));
}

TEST_F(SyncCardTest, UnavailableAnswersAtOnceWithoutAlert)
{
    SyncCard &sync = card();
    // Unlike the test without a card, the engine becomes unavailable after the card exists, so the
    // click has to cope with the refusal. The test delivers no answer through engine.pending here.
    engine.available = false;
    click(*sync.syncSwitch());
    settle();
    EXPECT_FALSE(sync.syncSwitch()->isOn());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SyncCardTest, TurningOffClearsTheSwitchAndStopsTheEngineAtOnce)
{
    // Stored before card() so that the switch is already on when the window opens and the single
    // click turns it off.
    storePreferences([](AppPreferences &p) { p.cloudSyncEnabled = true; });
    SyncCard &sync = card();
    EXPECT_TRUE(sync.syncSwitch()->isOn());
    click(*sync.syncSwitch());
    // The preference, the engine's stop, the switch and the line are checked before settle(), so
    // none of them may be put off to a later event.
    EXPECT_FALSE(preferences().cloudSyncEnabled);
    EXPECT_EQ(engine.stops, 1);
    EXPECT_FALSE(sync.syncSwitch()->isOn());
    EXPECT_EQ(sync.statusLine(), offLine());
    settle();
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SyncCardTest, TheLineFollowsTheEngineAndTheClock)
{
    storePreferences([](AppPreferences &p) { p.cloudSyncEnabled = true; });
    SyncCard &sync = card();
    EXPECT_EQ(sync.statusLine(), QStringLiteral("On. Syncing in the background."));
    struct Case
    {
        SyncStatus status;
        bool convergence;
        QString line;
    };
    // The last case has an idle engine whose first full sync is still pending: the pending flag
    // decides the line even though the status alone reports nothing to do.
    for (const Case &c : {Case{SyncStatus::noAccount(), false, "Add a sync account to sync."},
                          Case{SyncStatus::error("The server refused the password."), false,
                               "Sync paused: The server refused the password."},
                          Case{SyncStatus::idle(), true, "Finishing the first complete sync…"}}) {
        // The fields change inside publish(), and the line is read straight afterwards with no
        // events processed in between.
        engine.publish([&] {
            engine.currentStatus = c.status;
            engine.convergencePending = c.convergence;
        });
        EXPECT_EQ(sync.statusLine(), c.line);
    }

    const Date now = scheduler.clock().now();
    engine.publish([&] {
        engine.convergencePending = false;
        engine.lastSync = now.addingSeconds(-180);
    });
    EXPECT_EQ(sync.statusLine(), QStringLiteral("Last synced 3 minutes ago."));
    // Nothing else changes; within one refresh after the five-minute mark the line says so.
    scheduler.advanceSeconds(120 + SyncCard::statusRefreshSeconds);
    QCoreApplication::processEvents();
    // The sync was 180 s old and 120 s more make 300, the five-minute mark. The extra refresh
    // interval lets the periodic update run, and the text stays at five minutes while that
    // interval is under 60 s.
    EXPECT_EQ(sync.statusLine(), QStringLiteral("Last synced 5 minutes ago."));
}

// Ages are cut down to whole units of the widest unit that fits: 1.5 days count as one and read
// "yesterday", and 400 days read "1 year ago". A negative age is a moment still to come, as after
// a clock change, and reads "now".
TEST_F(SyncCardTest, RelativeTimesUseWholeWideUnits)
{
    const Date now(1'000'000'000);
    struct Case
    {
        double secondsAgo;
        const char *text;
    };
    for (const Case &c : {Case{-30, "now"}, Case{0, "now"}, Case{1, "1 second ago"},
                          Case{59, "59 seconds ago"}, Case{60, "1 minute ago"},
                          Case{7200, "2 hours ago"}, Case{86400 * 1.5, "yesterday"},
                          Case{86400 * 3, "3 days ago"}, Case{86400 * 14, "2 weeks ago"},
                          Case{86400 * 400, "1 year ago"}})
        EXPECT_EQ(relativeSyncTime(now.addingSeconds(-c.secondsAgo), now), c.text) << c.secondsAgo;
}

TEST_F(SyncCardTest, TheAccountGoesToTheEngineAndThePasswordIsNeverShownAgain)
{
    SyncCard &sync = card();
    // The address has blanks around it and the wrong scheme. The refusal is about the scheme, and
    // nothing reaches the engine.
    sync.serverField()->setText(QStringLiteral(" http://sync.example.com "));
    sync.userField()->setText(QStringLiteral("ana"));
    sync.passwordField()->setText(QStringLiteral("s3cret"));
    click(*sync.saveAccountButton());
    EXPECT_TRUE(engine.accounts.isEmpty());
    EXPECT_EQ(sync.accountMessage(), QStringLiteral("Use an https:// address."));
    // A refused save empties the password field too, so the second attempt has to type the
    // password again.
    EXPECT_TRUE(sync.passwordField()->text().isEmpty());

    // The user name is not entered again: the refused attempt left it in its field, and the engine
    // receives it below.
    sync.serverField()->setText(QStringLiteral("https://sync.example.com"));
    sync.passwordField()->setText(QStringLiteral("s3cret"));
    click(*sync.saveAccountButton());
    ASSERT_EQ(engine.accounts.size(), 1);
    EXPECT_EQ(engine.accounts[0].serverURL, QUrl(QStringLiteral("https://sync.example.com")));
    EXPECT_EQ(engine.accounts[0].userName, QStringLiteral("ana"));
    EXPECT_EQ(engine.accounts[0].password, QStringLiteral("s3cret"));
    EXPECT_EQ(sync.accountMessage(), QStringLiteral("Account saved."));
    EXPECT_TRUE(sync.passwordField()->text().isEmpty());
    EXPECT_EQ(sync.passwordField()->echoMode(), QLineEdit::Password);
}

TEST_F(SyncCardTest, TheFieldsShowTheStoredAccount)
{
    // The desktop has to be running before its preferences room can be asked for the defaults.
    // card() calls startIfNeeded() once more.
    startIfNeeded();
    desktop->room<NotesForPreferences>().preferencesUserDefaults().setValue<QString>(
        CloudAccountStore::serverURLKey, QStringLiteral("https://notes.example.org"));
    desktop->room<NotesForPreferences>().preferencesUserDefaults().setValue<QString>(
        CloudAccountStore::userNameKey, QStringLiteral("ben"));
    // Opened after both values are written, since the test expects the fields to be filled on
    // opening.
    SyncCard &sync = card();
    EXPECT_EQ(sync.serverField()->text(), QStringLiteral("https://notes.example.org"));
    EXPECT_EQ(sync.userField()->text(), QStringLiteral("ben"));
    EXPECT_TRUE(sync.passwordField()->text().isEmpty());
}
