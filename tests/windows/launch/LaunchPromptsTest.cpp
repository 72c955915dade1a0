/*
 * Runs launches against a manual clock and records what reaches the user. launch() stores the
 * preferences, plugs the fakes into the shell and starts the desktop; advanceTo() then moves the
 * clock, and the tests compare the recorded alerts, the quit notice and the fakes' counters.
 * Answers are given by calling an alert's finished with a button index. The fakes, the store and
 * the clock outlive a desktop, so a test that launches repeatedly resets the desktop and clears
 * whatever it counts in between.
 */
#include "LaunchPromptFakes.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtWidgets/QDialog>

// A launch with the later subsystems faked: what comes up, when, and what each answer does.
class LaunchPromptsTest : public WindowsFixture
{
protected:
    // The defaults describe a user past the theme choice and the tour who has not yet been offered
    // sync, so launch({}) leads to the offer at one second.
    struct Setup
    {
        bool chosenTheme = true;
        bool seenOnboarding = true;
        bool seenCloudPrompt = false;
        bool syncEnabled = false;
        bool consentGateDone = true;
        // Runs after the preferences are stored and just before start, so a write failure switched
        // on here does not touch the setup itself.
        std::function<void()> beforeStart;
    };

    TestDesktop &launch(const Setup &setup)
    {
        // False merely skips the write. A mark left by an earlier launch stays, so a test that
        // launches in a loop has to remove the key itself.
        if (setup.consentGateDone)
            defaults.setValue(LaunchPrompts::cloudConsentGateVersionKey, qint64(1));
        // Created without starting, because the preferences and fakes below have to be in place
        // when start() runs the launch.
        TestDesktop &windows = startDesktop(false);
        AppPreferences preferences = store->preferences();
        preferences.hasChosenDefaultTheme = setup.chosenTheme;
        preferences.hasSeenOnboarding = setup.seenOnboarding;
        preferences.hasSeenSyncPrompt = setup.seenCloudPrompt;
        preferences.cloudSyncEnabled = setup.syncEnabled;
        store->setPreferences(preferences);

        const TestShell shell = windows.shell();
        shell.launch.welcomePicker = &picker;
        shell.launch.onboardingTour = &tour;
        shell.connections.cloudSync = &cloud;
        shell.connections.crashReports = &crashes;
        shell.launch.externalQuitNoticeIsDue = [this] {
            return quitNoticeDue;
        };
        shell.launch.showExternalQuitNotice = [this] {
            shown.append(QStringLiteral("quit notice"));
        };
        windows.onAlert([this](const AlertRequest &alert) {
            alerts.append(alert);
            // Alerts and the quit notice go into one list, which is how the tests see their order
            // relative to each other.
            shown.append(alert.message);
        });
        if (setup.beforeStart)
            setup.beforeStart();
        // The clock is not rewound between launches, so the new launch's zero is wherever the last
        // one stopped.
        launchedAt = elapsed;
        windows.start();
        return windows;
    }

    // Moves the manual clock to `seconds` after the last launch.
    void advanceTo(double seconds)
    {
        // The scheduler takes a step, not a time. With a launch at 0.6 and the clock still there,
        // advanceTo(0.59) steps 0.59 and leaves elapsed at 1.19. Times within one launch must not
        // go backwards, or the step would be negative.
        scheduler.advanceSeconds(launchedAt + seconds - elapsed);
        elapsed = launchedAt + seconds;
    }

    double elapsed = 0;
    double launchedAt = 0;

    FakeWelcomePicker picker;
    FakeOnboardingTour tour;
    FakeCloudSync cloud;
    FakeCrashReports crashes;
    bool quitNoticeDue = false;
    QList<AlertRequest> alerts;
    QStringList shown;
};

TEST_F(LaunchPromptsTest, OfferCrashPromptAndQuitNoticeComeAtTheirDelaysInOrder)
{
    crashes.crashed = true;
    quitNoticeDue = true;
    launch({});

    const QStringList offer{QStringLiteral("Sync")};
    const QStringList crash = offer + QStringList{QStringLiteral("Mirvo quit unexpectedly")};
    const QStringList all = crash + QStringList{QStringLiteral("quit notice")};
    // The instants sit just before and on each delay: the offer at 1 s, the crash prompt at 2 s,
    // the quit notice at 2.5 s. The lists are cumulative, so the entry at 10 s also shows that
    // nothing comes up twice.
    const struct
    {
        double at;
        QStringList shown;
    } timeline[] = {{0.99, {}}, {1.0, offer}, {1.99, offer}, {2.0, crash}, {2.49, crash},
                    {2.5, all}, {10, all}};
    for (const auto &step : timeline) {
        advanceTo(step.at);
        EXPECT_EQ(shown, step.shown) << "at " << step.at << " s";
    }
    // The report is still needed for the crash prompt, so it must not have been discarded as it is
    // after a normal exit.
    EXPECT_EQ(crashes.discards, 0);
}

TEST_F(LaunchPromptsTest, WhileADialogIsUpEveryPromptWaitsThenTheyFollowInOrder)
{
    crashes.crashed = true;
    quitNoticeDue = true;
    // Shown before the launch, so the dialog is already up when the first prompt falls due.
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    launch({.chosenTheme = true, .seenOnboarding = true});

    // All three delays, the last at 2.5 s, have passed by now, yet nothing may appear over the
    // dialog.
    advanceTo(4);
    EXPECT_TRUE(shown.isEmpty());
    dialog.close();
    // Half a second after the dialog closes all three have come, in the order of their delays and
    // not at their original spacing.
    advanceTo(4.5);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Sync"),
                                  QStringLiteral("Mirvo quit unexpectedly"),
                                  QStringLiteral("quit notice")}));
}

TEST_F(LaunchPromptsTest, TheFirstRunFlowIsThePickerOrTheTourAfterAMoment)
{
    // An unchosen theme takes precedence: with both flags false the picker comes and the tour does
    // not. The tour starts by itself only when the theme is already chosen.
    const struct
    {
        bool chosenTheme;
        bool seenOnboarding;
        int pickers;
        int tours;
    } cases[] = {{false, false, 1, 0}, {true, false, 0, 1}, {true, true, 0, 0}};
    for (const auto &c : cases) {
        // Assigning fresh fakes zeroes the counters while the objects keep their addresses, which
        // launch() hands to the shell.
        picker = {};
        tour = {};
        launch({.chosenTheme = c.chosenTheme, .seenOnboarding = c.seenOnboarding});
        advanceTo(0.59);
        EXPECT_EQ(picker.presentations + tour.starts, 0);
        advanceTo(0.6);
        EXPECT_EQ(picker.presentations, c.pickers) << c.chosenTheme << c.seenOnboarding;
        EXPECT_EQ(tour.starts, c.tours) << c.chosenTheme << c.seenOnboarding;
        // Ends this launch before the next case starts its own desktop on the same store and
        // clock.
        desktop.reset();
    }
}

TEST_F(LaunchPromptsTest, TheConsentGateTurnsSyncOffOnceAndReArmsTheOffer)
{
    const struct
    {
        bool available;
        bool gateDone;
        bool syncEnabled;
        bool syncAfter;
        bool offered;
    } cases[] = {
        // Sync that was on before the gate goes off and is offered again.
        {true, false, true, false, true},
        {true, true, true, true, false},
        {true, true, false, false, false}, // the offer was seen already
        {false, false, true, true, false},
    };
    for (const auto &c : cases) {
        // An earlier case may have left the mark, and launch() does not clear it, so a case with
        // gateDone false would otherwise start with the gate done.
        defaults.remove(LaunchPrompts::cloudConsentGateVersionKey);
        alerts.clear();
        cloud.available = c.available;
        launch({.seenCloudPrompt = true, .syncEnabled = c.syncEnabled, .consentGateDone = c.gateDone});
        // Checked before the clock moves: the gate acts during start, not after a delay.
        EXPECT_EQ(store->preferences().cloudSyncEnabled, c.syncAfter);
        // Where sync is unavailable the gate neither turns it off nor leaves its mark, so it is
        // still to be run.
        EXPECT_EQ(defaults.value<qint64>(LaunchPrompts::cloudConsentGateVersionKey),
                  c.available ? std::optional<qint64>(1) : std::nullopt);
        // The offer was marked seen in every case, so the alert in the first one shows that the
        // gate cleared that mark.
        advanceTo(1);
        EXPECT_EQ(alerts.size(), c.offered ? 1 : 0) << c.available << c.gateDone;
        desktop.reset();
    }
}

TEST_F(LaunchPromptsTest, AGateWhoseSaveFailsRunsAgainNextLaunch)
{
    NoteRecord pending = note(QStringLiteral("pending"), {100, 100, 300, 400});
    seedNotes({pending});
    // A note edit waits to be written, and writing fails.
    const auto failingEdit = [&] {
        // Failing is switched on before the edit, so the edit cannot be written out first.
        writer.failWrites = true;
        store->updateNote(pending.id, true,
                          [](NoteRecord &record) { record.text = QStringLiteral("edited"); });
    };
    launch({.seenCloudPrompt = true,
            .syncEnabled = true,
            .consentGateDone = false,
            .beforeStart = failingEdit});
    // Sync is off in the store's preferences, but the gate's mark is withheld because the save
    // failed. A mark set here would keep the next launch from repeating the gate.
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    EXPECT_FALSE(defaults.contains(LaunchPrompts::cloudConsentGateVersionKey));
}

TEST_F(LaunchPromptsTest, AcceptingTheOfferEnablesOnceAndReportsTheOutcome)
{
    TestDesktop &windows = launch({});
    advanceTo(1);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].buttons,
              (QStringList{QStringLiteral("Enable Sync"), QStringLiteral("Not Now")}));
    // The offer counts as seen once it is shown, before it has been answered.
    EXPECT_TRUE(store->preferences().hasSeenSyncPrompt);

    alerts[0].finished(0);
    EXPECT_EQ(cloud.enables, 1);
    EXPECT_EQ(crashes.breadcrumbs,
              (QStringList{QStringLiteral("Sync: Prompt shown"),
                           QStringLiteral("Sync: Enable selected")}));
    // The fake holds the completion callback, so calling it plays the moment when enabling ends.
    // Until then no second alert exists.
    cloud.pending(CloudSyncEnableResult::EnabledWithPendingWork{QStringLiteral("Synced 3 notes.")});
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].message, QStringLiteral("Sync"));
    EXPECT_EQ(alerts[1].informativeText,
              QStringLiteral("Synced 3 notes.\n\nSome changes didn't sync yet. Mirvo will retry."));

    // Once the manager is gone the outcome is dropped.
    alerts[0].finished(0);
    // The second acceptance has left another callback in the fake, which outlives the desktop.
    // Calling it must not reach back into the destroyed manager.
    desktop.reset();
    cloud.pending(CloudSyncEnableResult::BackupFailed{});
    EXPECT_EQ(alerts.size(), 2);
    (void)windows;
}

TEST_F(LaunchPromptsTest, DecliningKeepsSyncOffAndTheOfferDoesNotComeBack)
{
    launch({});
    advanceTo(1);
    ASSERT_EQ(alerts.size(), 1);
    alerts[0].finished(1);
    EXPECT_EQ(cloud.enables, 0);
    EXPECT_EQ(crashes.breadcrumbs.constLast(), QStringLiteral("Sync: Not Now selected"));
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);

    desktop.reset();
    alerts.clear();
    // launch() overwrites the stored flag with its setup, so the value the declined offer left
    // behind is passed back in. The default, false, would bring the offer up again.
    launch({.seenCloudPrompt = store->preferences().hasSeenSyncPrompt});
    advanceTo(5);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(LaunchPromptsTest, AnOfferOvertakenWhileItWaitedDoesNothing)
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    launch({});
    // The offer fell due at 1 s and is now waiting behind the dialog.
    advanceTo(1.5);
    AppPreferences preferences = store->preferences();
    preferences.cloudSyncEnabled = true;
    store->setPreferences(preferences);
    dialog.close();
    advanceTo(3);
    EXPECT_TRUE(alerts.isEmpty());
    // Not even "Prompt shown" is recorded: the waiting offer checks sync again before it counts as
    // shown.
    EXPECT_TRUE(crashes.breadcrumbs.isEmpty());
}

TEST_F(LaunchPromptsTest, TheCrashPromptHandsTheReportToThePreferencesWhenTheyCanOpen)
{
    for (const bool opens : {true, false}) {
        // Set on each pass, because showing the prompt clears it.
        crashes.crashed = true;
        alerts.clear();
        int preferencesOpened = 0;
        TestDesktop &windows = launch({.seenCloudPrompt = true});
        // Installed after start but before the prompt is due at 2 s, which is early enough for the
        // prompt to offer its buttons.
        if (opens)
            windows.openPreferencesAction() = [&preferencesOpened] {
                ++preferencesOpened;
            };
        advanceTo(2);
        ASSERT_EQ(alerts.size(), 1);
        const AlertRequest &prompt = alerts[0];
        EXPECT_FALSE(crashes.crashed);
        EXPECT_TRUE(prompt.raisedOnPrimaryScreen);
        EXPECT_TRUE(prompt.informativeText.startsWith(u"The last session didn't close normally."));
        if (opens) {
            EXPECT_EQ(prompt.buttons,
                      (QStringList{QStringLiteral("Send Report…"), QStringLiteral("Not Now")}));
            prompt.finished(0);
            EXPECT_EQ(windows.room<NotesForPreferences>().pendingFeedbackPrefill(),
                      QStringLiteral("report of the crash"));
            EXPECT_EQ(preferencesOpened, 1);
        } else {
            // With no way to open the preferences there is nothing to choose, so the prompt has
            // neither custom buttons nor a handler to call.
            EXPECT_TRUE(prompt.buttons.isEmpty());
            EXPECT_FALSE(prompt.finished);
        }
        desktop.reset();
    }
}

TEST_F(LaunchPromptsTest, WithoutACrashThePendingReportIsDiscarded)
{
    launch({.seenCloudPrompt = true});
    // Discarded during start itself, before the clock has moved.
    EXPECT_EQ(crashes.discards, 1);
    advanceTo(5);
    EXPECT_TRUE(alerts.isEmpty());
}
