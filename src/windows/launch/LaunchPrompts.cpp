/*
 * Schedules what the program asks or tells the user at launch, and carries out the answers.
 * scheduleLaunchPrompts starts the first-run flow on its own timer, runs the consent gate at once,
 * then hands the sync offer, the quit notice and the crash prompt to deliverLaunchPrompt. Each of
 * those joins m_dueLaunchPrompts when its delay ends, and runNextLaunchPrompt shows them one at a
 * time, waiting for LaunchSequence to find the screen clear. Alert callbacks hold a QPointer,
 * because an answer may come after this object is gone.
 */
#include "windows/launch/LaunchPrompts.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "sync/CloudSyncEnabling.h"
#include "windows/launch/CloudEnableOutcome.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QPointer>

LaunchPrompts::LaunchPrompts(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_shell(context.shell)
{}

void LaunchPrompts::scheduleLaunchPrompts()
{
    // At most one first-run step is scheduled: the theme picker comes first, and the tour only
    // where a theme has been chosen already. Both go straight to the scheduler, so they neither
    // join the prompt queue nor wait for a clear screen.
    const AppPreferences &preferences = m_store.preferences();
    if (!preferences.hasChosenDefaultTheme) {
        m_scheduler.schedule(Clock::seconds(firstRunFlowDelaySeconds), this,
                             [this] { m_windows.room<WelcomeNote>().presentWelcomePicker(); });
    } else if (!preferences.hasSeenOnboarding) {
        m_scheduler.schedule(Clock::seconds(firstRunFlowDelaySeconds), this,
                             [this] { m_windows.room<WelcomeNote>().startOnboardingTour(); });
    }

    // Must come before the offer is considered: the gate can clear both flags tested below. With
    // sync on and onboarding seen, it turns sync off and the offer falls due in this same launch.
    applyCloudConsentGate();
    // Read again, after the gate may have changed the preferences.
    const AppPreferences &gated = m_store.preferences();
    if (m_windows.isCloudSyncAvailable() && !gated.cloudSyncEnabled && gated.hasSeenOnboarding &&
        !gated.hasSeenSyncPrompt)
        deliverLaunchPrompt(cloudOfferDelaySeconds, [this] { presentSyncOffer(); });

    // Both hooks are optional. Whether the notice is due is settled now, not when its delay ends.
    // Though scheduled before the crash prompt, it comes after it: 2.5 seconds against 2.0.
    if (m_shell.launch.externalQuitNoticeIsDue && m_shell.launch.externalQuitNoticeIsDue() &&
        m_shell.launch.showExternalQuitNotice)
        deliverLaunchPrompt(externalQuitNoticeDelaySeconds, m_shell.launch.showExternalQuitNotice);

    if (CrashReportSource *reports = m_windows.crashReports()) {
        // A report is kept only for a launch that follows an unclean end; otherwise what is
        // pending is dropped here.
        if (reports->didCrashLastLaunch())
            deliverLaunchPrompt(crashPromptDelaySeconds, [this] { presentCrashReportPrompt(); });
        else
            reports->discardPendingReport();
    }
}

void LaunchPrompts::deliverLaunchPrompt(double delaySeconds, std::function<void()> prompt)
{
    // The delay, the queue and the clear-screen retries all die with the manager.
    m_scheduler.schedule(
        Clock::seconds(delaySeconds), this, [this, prompt = std::move(prompt)]() mutable {
            // Joins the queue when the delay ends, not when it is scheduled, so the delays set the
            // order and not the calls.
            m_dueLaunchPrompts.append(std::move(prompt));
            // Only the prompt that finds the queue empty starts a wait. If the sync offer due at
            // 1.0 seconds is still waiting at 2.0, the crash prompt makes the size 2 and starts
            // nothing; runNextLaunchPrompt reaches it later. A second wait would let two prompts
            // run side by side.
            if (m_dueLaunchPrompts.size() == 1)
                m_windows.room<LaunchSequence>().performWhenScreenIsClear(
                    [this] { runNextLaunchPrompt(); });
        });
}

void LaunchPrompts::runNextLaunchPrompt()
{
    if (m_dueLaunchPrompts.isEmpty())
        return;
    // Kept until it has run, so a prompt falling due meanwhile queues behind it.
    const std::function<void()> prompt = m_dueLaunchPrompts.constFirst();
    // Runs from a copy, so an append that moves the list's storage meanwhile cannot pull the
    // function from under the call.
    prompt();
    // With the queue empty again, the next prompt to fall due sees a size of 1 and starts a new
    // wait.
    m_dueLaunchPrompts.removeFirst();
    if (m_dueLaunchPrompts.isEmpty())
        return;
    // A turn later the alert just asked for is on screen, and the next one waits for it.
    m_scheduler.post(this, [this] {
        m_windows.room<LaunchSequence>().performWhenScreenIsClear(
            [this] { runNextLaunchPrompt(); });
    });
}

void LaunchPrompts::applyCloudConsentGate()
{
    // Where sync is unavailable nothing is recorded, so the gate still runs at a later launch that
    // has it. A stored value above 0 means it has been passed.
    if (!m_windows.isCloudSyncAvailable() ||
        m_defaults.value<qint64>(cloudConsentGateVersionKey, 0) > 0)
        return;
    // Sync goes off and the offer becomes due again, so consent is asked for on this machine.
    assignPreference(m_store, &AppPreferences::cloudSyncEnabled, false);
    assignPreference(m_store, &AppPreferences::hasSeenSyncPrompt, false);
    // Only once both are on disk; otherwise the gate runs again at the next launch.
    if (!m_store.flushPendingSaves()) {
        qCWarning(lcWindows) << "cloud consent gate: preferences not saved, kept pending";
        return;
    }
    // Written last, as the mark that closes the gate for later launches.
    m_defaults.setValue(cloudConsentGateVersionKey, qint64(1));
}

void LaunchPrompts::presentSyncOffer()
{
    // Checked again, since the delay and the wait for a clear screen leave time for sync to be
    // turned on or the offer to be made some other way.
    const AppPreferences &preferences = m_store.preferences();
    if (preferences.hasSeenSyncPrompt || preferences.cloudSyncEnabled ||
        !preferences.hasSeenOnboarding)
        return;
    // Marked before it shows: the offer is made once, even if the program ends meanwhile.
    assignPreference(m_store, &AppPreferences::hasSeenSyncPrompt, true);

    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = tr("Sync");
    alert.key = alert.message;
    alert.informativeText =
        tr("Would you like to sync your notes across your computers through your sync server?") +
        u"\n\n" +
        tr("Mirvo saves a local backup of your notes before the first sync. You can change this "
           "later in Preferences.");
    // The order matters: the callback takes button 0 as consent and any other value as a refusal.
    alert.buttons = {tr("Enable Sync"), tr("Not Now")};
    m_windows.recordBreadcrumb(QStringLiteral("Sync: Prompt shown"));
    QPointer<LaunchPrompts> self(this);
    alert.finished = [self](int button) {
        if (!self)
            return;
        if (button == 0) {
            self->m_windows.recordBreadcrumb(QStringLiteral("Sync: Enable selected"));
            self->enableCloudSyncFromOffer();
        } else {
            self->m_windows.recordBreadcrumb(QStringLiteral("Sync: Not Now selected"));
        }
    };
    m_windows.postAlert(alert);
}

void LaunchPrompts::presentCrashReportPrompt()
{
    // The state is read afresh, as time has passed since the prompt was scheduled.
    CrashReportSource *reports = m_windows.crashReports();
    if (!reports || !reports->didCrashLastLaunch())
        return;
    // Asked once per unclean end.
    reports->clearCrashFlag();
    // Prepared before the alert shows and captured by value, so the callback still has the text
    // whenever the answer comes.
    const QString report = reports->prepareIncidentReport();

    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = tr("Mirvo quit unexpectedly");
    alert.key = alert.message;
    alert.informativeText =
        tr("The last session didn't close normally. This can happen after a crash, force-quit, or "
           "system shutdown. You can send an incident report to help investigate.");
    alert.raisedOnPrimaryScreen = true;
    // The report is written in the feedback composer the preferences window opens.
    if (m_windows.canOpenPreferences()) {
        // Without a way to open the preferences the alert gets no buttons of its own and no
        // callback: it only informs.
        alert.buttons = {tr("Send Report…"), tr("Not Now")};
        QPointer<LaunchPrompts> self(this);
        alert.finished = [self, report](int button) {
            if (!self || button != 0)
                return;
            // Set before the preferences open, so the text is already waiting for the composer.
            self->m_windows.room<NotesForPreferences>().setPendingFeedbackPrefill(report);
            self->m_windows.libraryOpenSettings();
        };
    }
    m_windows.activateApplication();
    m_windows.postAlert(alert);
}

void LaunchPrompts::enableCloudSyncFromOffer()
{
    // Without a sync connection, accepting the offer does nothing further.
    if (!m_shell.connections.cloudSync)
        return;
    QPointer<LaunchPrompts> self(this);
    m_shell.connections.cloudSync->enable([self](const CloudSyncEnableResult::Value &result) {
        if (!self)
            return;
        // The result is captured by value because the reference need not outlive this callback,
        // while the screen may clear much later. The outcome does not join the prompt queue; it
        // only waits for a clear screen.
        self->m_windows.room<LaunchSequence>().performWhenScreenIsClear(
            [self, result] { self->presentSyncEnableOutcome(result); });
    });
}

void LaunchPrompts::presentSyncEnableOutcome(const CloudSyncEnableResult::Value &result)
{
    // Not every result calls for an alert; no value means there is nothing to tell.
    const std::optional<CloudEnableOutcomeAlert> outcome = cloudEnableOutcomeAlert(result);
    if (!outcome)
        return;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = outcome->title;
    alert.key = outcome->title;
    alert.informativeText = outcome->text;
    // Only an outcome that names a note offers to show it; the ID is copied into the callback.
    // Otherwise buttons and callback stay unset.
    if (const std::optional<QUuid> noteID = outcome->noteToShow) {
        alert.buttons = {tr("Show Note"), tr("OK")};
        QPointer<LaunchPrompts> self(this);
        alert.finished = [self, noteID = *noteID](int button) {
            if (self && button == 0)
                self->m_windows.openNoteWindow(noteID, true, true, false);
        };
    }
    m_windows.postAlert(alert);
}
