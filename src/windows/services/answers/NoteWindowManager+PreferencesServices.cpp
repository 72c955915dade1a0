/*
 * Passes the preferences window's calls on to the tour, the shell and the manager's own methods.
 * The shell's shortcut registry and press monitor may be absent; calls then do nothing, return an
 * empty list or use the system monitor. Feedback takes two steps: observeFeedbackRequests tells
 * that something changed, and takeFeedbackRequest hands out one request and clears it. A retry of
 * taken shortcuts ends in the signal that observeShortcutRegistrations listens for.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/input/GlobalPressMonitor.h"
#include "sync/CloudSyncEnabling.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/party/PartyStartSound.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/onboarding/NotesForTour.h"

// The preferences window's view of the manager: the tab requests, the tour, cloud sync, the
// pause of the global keys while a shortcut is recorded and the party's sound.

ScreenLayout NoteWindowManager::preferencesScreens() const
{
    return screens();
}

void NoteWindowManager::recordPreferencesBreadcrumb(const QString &event)
{
    recordBreadcrumb(event);
}

void NoteWindowManager::observeRequestedPreferencesTab(QObject *context,
                                                       std::function<void()> changed)
{
    // Tied to context, so the callback ends with the object that asked for it.
    connect(this, &NoteWindowManager::pendingPreferencesTabChanged, context, std::move(changed));
}

// A crash report goes before a plain request; each is cleared as it is taken.
std::optional<PreferencesServices::FeedbackRequest> NoteWindowManager::takeFeedbackRequest()
{
    // An empty prefill is passed over and left in place; it does not count as a report.
    if (m_pendingFeedbackPrefill && !m_pendingFeedbackPrefill->isEmpty()) {
        // The text is copied into the request before the next line clears the member it comes
        // from.
        FeedbackRequest request{*m_pendingFeedbackPrefill, true};
        setPendingFeedbackPrefill(std::nullopt);
        return request;
    }
    // With both kinds waiting, one call takes the report and the next one the plain request, so a
    // caller that wants everything asks until the answer is empty.
    if (m_pendingFeedbackOpen) {
        setPendingFeedbackOpen(false);
        return FeedbackRequest{};
    }
    return std::nullopt;
}

void NoteWindowManager::observeFeedbackRequests(QObject *context, std::function<void()> changed)
{
    // The callback is copied here and moved only in the second connection; moving it here would
    // leave the second one empty.
    connect(this, &NoteWindowManager::pendingFeedbackPrefillChanged, context, changed);
    connect(this, &NoteWindowManager::pendingFeedbackOpenChanged, context, std::move(changed));
}

CrashReportSource *NoteWindowManager::preferencesCrashReports() const
{
    return crashReports();
}

void NoteWindowManager::preferencesShowAcknowledgements()
{
    if (m_shell.showAcknowledgements)
        m_shell.showAcknowledgements();
}

void NoteWindowManager::preferencesRestartTour()
{
    m_notesForTour->replayOnboardingTour();
}

void NoteWindowManager::preferencesResetApp()
{
    resetApp();
}

bool NoteWindowManager::preferencesTourIsActive() const
{
    return onboardingTour().isActive();
}

bool NoteWindowManager::tourAllowsPreferencesTab(PrefsTab tab) const
{
    return onboardingTour().allowsPreferencesTab(tab);
}

void NoteWindowManager::preferencesDidOpen()
{
    onboardingTour().preferencesDidOpen();
}

void NoteWindowManager::preferencesDidClose()
{
    onboardingTour().preferencesDidClose();
}

bool NoteWindowManager::preferencesCloudSyncPossible() const
{
    return isCloudSyncAvailable();
}

void NoteWindowManager::preferencesScheduleUserBoundarySync()
{
    scheduleUserBoundarySync();
}

CloudSyncEnabling *NoteWindowManager::preferencesCloudSync() const
{
    return m_shell.cloudSync;
}

void NoteWindowManager::presentCloudEnableOutcome(const CloudSyncEnableResult::Value &result)
{
    // The result is captured by value because the outcome may be shown after this call has
    // returned, when the caller's reference may no longer be valid.
    performWhenScreenIsClear([this, result] { launchPrompts().presentSyncEnableOutcome(result); });
}

void NoteWindowManager::pauseShortcutsForCapture()
{
    if (m_shell.globalShortcuts)
        m_shell.globalShortcuts->pauseForCapture();
}

GlobalPressMonitor &NoteWindowManager::preferencesPressMonitor() const
{
    // The shell's monitor goes first and the system one stands in, so there is one to return in
    // either case.
    return m_shell.pressMonitor ? *m_shell.pressMonitor : GlobalPressMonitor::system();
}

QList<TakenGlobalShortcut> NoteWindowManager::shortcutsTakenByOtherPrograms() const
{
    // No registry and no taken shortcuts look the same to the caller: an empty list.
    return m_shell.globalShortcuts ? m_shell.globalShortcuts->takenByOtherPrograms()
                                   : QList<TakenGlobalShortcut>();
}

void NoteWindowManager::retryShortcutsTakenByOtherPrograms()
{
    // With nothing taken there is nothing to retry, and no signal goes out.
    if (!m_shell.globalShortcuts || m_shell.globalShortcuts->takenByOtherPrograms().isEmpty())
        return;
    m_shell.globalShortcuts->retryTakenShortcuts();
    // Sent after the retry, so listeners who ask for the taken shortcuts see its outcome. It goes
    // out even if the retry won none of them back.
    Q_EMIT globalShortcutsRegistered();
}

void NoteWindowManager::observeShortcutRegistrations(QObject *context,
                                                     std::function<void()> changed)
{
    connect(this, &NoteWindowManager::globalShortcutsRegistered, context, std::move(changed));
}

std::unique_ptr<PartySound> NoteWindowManager::makePartySound()
{
    // Each call makes a new sound, which the caller owns.
    return std::make_unique<PartyStartSound>(m_scheduler);
}
