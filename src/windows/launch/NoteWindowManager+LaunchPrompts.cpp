#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"

namespace {

// A service the shell lent, or the stand-in that answers "unavailable".
template<class StandIn, class Service>
Service &lentOrStandIn(Service *lent)
{
    static StandIn standIn;
    return lent ? *lent : standIn;
}

} // namespace

OnboardingTour &NoteWindowManager::onboardingTour() const
{
    return lentOrStandIn<OnboardingTour>(m_shell.onboardingTour);
}

bool NoteWindowManager::isCloudSyncAvailable() const
{
    return m_shell.cloudSync && m_shell.cloudSync->isAvailable();
}

CrashReportSource *NoteWindowManager::crashReports() const
{
    return m_shell.crashReports;
}

void NoteWindowManager::scheduleLaunchPrompts()
{
    const AppPreferences &preferences = m_store.preferences();
    if (!preferences.hasChosenDefaultTheme) {
        m_scheduler.schedule(Clock::seconds(firstRunFlowDelaySeconds), this,
                             [this] { presentWelcomePicker(); });
    } else if (!preferences.hasSeenOnboarding) {
        m_scheduler.schedule(Clock::seconds(firstRunFlowDelaySeconds), this,
                             [this] { startOnboardingTour(); });
    }

    applyCloudConsentGate();
    const AppPreferences &gated = m_store.preferences();
    if (isCloudSyncAvailable() && !gated.cloudSyncEnabled && gated.hasSeenOnboarding &&
        !gated.hasSeenSyncPrompt)
        deliverLaunchPrompt(cloudOfferDelaySeconds, [this] { presentSyncOffer(); });

    if (m_shell.externalQuitNoticeIsDue && m_shell.externalQuitNoticeIsDue() &&
        m_shell.showExternalQuitNotice)
        deliverLaunchPrompt(externalQuitNoticeDelaySeconds, m_shell.showExternalQuitNotice);

    if (CrashReportSource *reports = crashReports()) {
        if (reports->didCrashLastLaunch())
            deliverLaunchPrompt(crashPromptDelaySeconds, [this] { presentCrashReportPrompt(); });
        else
            reports->discardPendingReport();
    }
}

void NoteWindowManager::deliverLaunchPrompt(double delaySeconds, std::function<void()> prompt)
{
    // The delay, the queue and the clear-screen retries all die with the manager.
    m_scheduler.schedule(Clock::seconds(delaySeconds), this,
                         [this, prompt = std::move(prompt)]() mutable {
                             m_dueLaunchPrompts.append(std::move(prompt));
                             if (m_dueLaunchPrompts.size() == 1)
                                 performWhenScreenIsClear([this] { runNextLaunchPrompt(); });
                         });
}

void NoteWindowManager::runNextLaunchPrompt()
{
    if (m_dueLaunchPrompts.isEmpty())
        return;
    // Kept until it has run, so a prompt falling due meanwhile queues behind it.
    const std::function<void()> prompt = m_dueLaunchPrompts.constFirst();
    prompt();
    m_dueLaunchPrompts.removeFirst();
    if (m_dueLaunchPrompts.isEmpty())
        return;
    // A turn later the alert just asked for is on screen, and the next one waits for it.
    m_scheduler.post(this, [this] { performWhenScreenIsClear([this] { runNextLaunchPrompt(); }); });
}

void NoteWindowManager::applyCloudConsentGate()
{
    if (!isCloudSyncAvailable() || m_defaults.value<qint64>(cloudConsentGateVersionKey, 0) > 0)
        return;
    // Sync goes off and the offer becomes due again, so consent is asked for on this machine.
    assignPreference(m_store, &AppPreferences::cloudSyncEnabled, false);
    assignPreference(m_store, &AppPreferences::hasSeenSyncPrompt, false);
    // Only once both are on disk; otherwise the gate runs again at the next launch.
    if (!m_store.flushPendingSaves()) {
        qCWarning(lcWindows) << "cloud consent gate: preferences not saved, kept pending";
        return;
    }
    m_defaults.setValue(cloudConsentGateVersionKey, qint64(1));
}

void NoteWindowManager::presentSyncOffer()
{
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
    alert.buttons = {tr("Enable Sync"), tr("Not Now")};
    recordBreadcrumb(QStringLiteral("Sync: Prompt shown"));
    QPointer<NoteWindowManager> self(this);
    alert.finished = [self](int button) {
        if (!self)
            return;
        if (button == 0) {
            self->recordBreadcrumb(QStringLiteral("Sync: Enable selected"));
            self->enableCloudSyncFromOffer();
        } else {
            self->recordBreadcrumb(QStringLiteral("Sync: Not Now selected"));
        }
    };
    Q_EMIT alertRequested(alert);
}

void NoteWindowManager::presentCrashReportPrompt()
{
    CrashReportSource *reports = crashReports();
    if (!reports || !reports->didCrashLastLaunch())
        return;
    // Asked once per unclean end.
    reports->clearCrashFlag();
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
    if (openPreferencesAction) {
        alert.buttons = {tr("Send Report…"), tr("Not Now")};
        QPointer<NoteWindowManager> self(this);
        alert.finished = [self, report](int button) {
            if (!self || button != 0)
                return;
            self->setPendingFeedbackPrefill(report);
            if (self->openPreferencesAction)
                self->openPreferencesAction();
        };
    }
    activateApplication();
    Q_EMIT alertRequested(alert);
}
