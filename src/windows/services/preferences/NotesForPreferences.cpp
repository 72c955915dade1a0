/*
 * Answers the preferences window by passing its calls on to the registry, to the rooms looked up
 * there on each call, or to the shell's services. Its own changing state is small: a pending tab,
 * a feedback text and a feedback flag. Their setters signal a change, observers then read the
 * request, and taking or clearing it goes through the same setters and so signals again. Some
 * shell services may be absent, and the calls made on them here check for that first.
 */
#include "windows/services/preferences/NotesForPreferences.h"

#include "model/values/AssignIfChanged.h"
#include "platform/input/GlobalPressMonitor.h"
#include "sync/CloudSyncEnabling.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/noteactions/DataTransfer.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/party/PartyStartSound.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/onboarding/NotesForTour.h"

// The preferences window's view of the notes: the tab requests, the tour, cloud sync, the
// pause of the global keys while a shortcut is recorded and the party's sound.

NotesForPreferences::NotesForPreferences(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_shell(context.shell)
{}

void NotesForPreferences::setPendingPreferencesTab(std::optional<PrefsTab> tab)
{
    // Signals only on a change: asking for a tab that is still pending reaches no observer, which
    // is why a served request has to be cleared.
    if (assignIfChanged(m_pendingPreferencesTab, tab))
        Q_EMIT pendingPreferencesTabChanged();
}

void NotesForPreferences::setPendingFeedbackPrefill(const std::optional<QString> &text)
{
    // An empty text differs from no text here and so signals, though takeFeedbackRequest treats
    // both as no report.
    if (assignIfChanged(m_pendingFeedbackPrefill, text))
        Q_EMIT pendingFeedbackPrefillChanged();
}

void NotesForPreferences::setPendingFeedbackOpen(bool open)
{
    if (assignIfChanged(m_pendingFeedbackOpen, open))
        Q_EMIT pendingFeedbackOpenChanged();
}

NoteStore &NotesForPreferences::preferencesStore() const
{
    return m_store;
}

Scheduler &NotesForPreferences::preferencesScheduler() const
{
    return m_scheduler;
}

ScreenLayout NotesForPreferences::preferencesScreens() const
{
    return m_windows.screens();
}

void NotesForPreferences::recordPreferencesBreadcrumb(const QString &event)
{
    m_windows.recordBreadcrumb(event);
}

// Reading leaves the request pending; clearRequestedPreferencesTab ends it.
std::optional<PrefsTab> NotesForPreferences::requestedPreferencesTab() const
{
    return m_pendingPreferencesTab;
}

void NotesForPreferences::clearRequestedPreferencesTab()
{
    // Going through the setter means observers run once more if a tab was pending, and must cope
    // with finding none.
    setPendingPreferencesTab(std::nullopt);
}

void NotesForPreferences::observeRequestedPreferencesTab(QObject *context,
                                                         std::function<void()> changed)
{
    // The connection ends with `context`, so the callback does not run after it is destroyed. It
    // tells of later changes only: a request already pending has to be read with
    // requestedPreferencesTab.
    connect(this, &NotesForPreferences::pendingPreferencesTabChanged, context, std::move(changed));
}

// A crash report goes before a plain request; each is cleared as it is taken.
std::optional<PreferencesServices::FeedbackRequest> NotesForPreferences::takeFeedbackRequest()
{
    // With a text and the flag both pending, the first call returns the text, the second the plain
    // request and the third none.
    if (m_pendingFeedbackPrefill && !m_pendingFeedbackPrefill->isEmpty()) {
        // The text is copied out before the setter below resets the member it comes from.
        FeedbackRequest request{*m_pendingFeedbackPrefill, true};
        setPendingFeedbackPrefill(std::nullopt);
        return request;
    }
    if (m_pendingFeedbackOpen) {
        // Cleared before returning, so an observer that asks again from the signal does not get
        // the same request twice.
        setPendingFeedbackOpen(false);
        return FeedbackRequest{};
    }
    return std::nullopt;
}

void NotesForPreferences::observeFeedbackRequests(QObject *context, std::function<void()> changed)
{
    // One callback serves both signals: it is copied here and moved only in the second connect, as
    // moving it here would leave that one empty.
    connect(this, &NotesForPreferences::pendingFeedbackPrefillChanged, context, changed);
    connect(this, &NotesForPreferences::pendingFeedbackOpenChanged, context, std::move(changed));
}

CrashReportSource *NotesForPreferences::preferencesCrashReports() const
{
    return m_windows.crashReports();
}

void NotesForPreferences::preferencesExportData()
{
    m_windows.room<DataTransfer>().exportNoteData();
}

void NotesForPreferences::preferencesImportData()
{
    m_windows.room<DataTransfer>().importNoteData();
}

void NotesForPreferences::preferencesDeleteBlankNotes()
{
    m_windows.room<NoteDeletion>().deleteBlankNotes();
}

int NotesForPreferences::preferencesBlankNoteCount() const
{
    return m_windows.room<NoteDeletion>().cleanableEmptyNoteCount();
}

QString NotesForPreferences::preferencesArchivesFolder() const
{
    return m_windows.room<NoteArchiver>().archivesFolder();
}

void NotesForPreferences::preferencesOpenArchivesFolder()
{
    m_windows.room<NoteArchiver>().openArchivesFolder();
}

void NotesForPreferences::preferencesOpenAttachmentsFolder()
{
    m_windows.room<NoteArchiver>().openAttachmentsFolder();
}

PreferencesServices::DisplayCounts
NotesForPreferences::preferencesNoteCountsOn(const ScreenInfo &screen)
{
    const DisplayRecovery::NoteCounts counts =
        m_windows.room<DisplayRecovery>().noteCountsOnScreen(screen);
    // Filled by position into the interface's own struct: notes first, then bubbles.
    return {counts.notes, counts.bubbles};
}

void NotesForPreferences::preferencesGatherNotes(const ScreenInfo &screen)
{
    m_windows.room<DisplayRecovery>().gatherNotes(screen);
}

// What preferences call the tray icon and the app icon are the menu bar presence and the Dock icon
// in ShellPresence.
void NotesForPreferences::preferencesApplyTrayIcon()
{
    m_windows.room<ShellPresence>().applyMenuBarPresence();
}

void NotesForPreferences::preferencesApplyAppIconVisibility()
{
    m_windows.room<ShellPresence>().applyDockIconVisibility();
}

void NotesForPreferences::preferencesRefreshAppIcon()
{
    m_windows.room<ShellPresence>().refreshDockIcon();
}

SoftwareUpdates *NotesForPreferences::preferencesUpdates() const
{
    // Handed on as the shell holds it, without a check for null.
    return m_shell.connections.softwareUpdates;
}

void NotesForPreferences::preferencesShowAcknowledgements()
{
    // The hook is optional; without one the request does nothing.
    if (m_shell.connections.showAcknowledgements)
        m_shell.connections.showAcknowledgements();
}

void NotesForPreferences::preferencesRestartTour()
{
    m_windows.room<NotesForTour>().replayOnboardingTour();
}

void NotesForPreferences::preferencesResetApp()
{
    m_windows.resetApp();
}

bool NotesForPreferences::preferencesTourIsActive() const
{
    return m_windows.onboardingTour().isActive();
}

bool NotesForPreferences::tourAllowsPreferencesTab(PrefsTab tab) const
{
    return m_windows.onboardingTour().allowsPreferencesTab(tab);
}

// The tour hears of both the opening and the closing, so the window has to report each through
// this pair.
void NotesForPreferences::preferencesDidOpen()
{
    m_windows.onboardingTour().preferencesDidOpen();
}

void NotesForPreferences::preferencesDidClose()
{
    m_windows.onboardingTour().preferencesDidClose();
}

bool NotesForPreferences::preferencesCloudSyncPossible() const
{
    return m_windows.isCloudSyncAvailable();
}

void NotesForPreferences::preferencesScheduleUserBoundarySync()
{
    // Asks the registry, whereas openPreferences calls the shell's own hook after checking that it
    // is set.
    m_windows.scheduleUserBoundarySync();
}

CloudSyncEnabling *NotesForPreferences::preferencesCloudSync() const
{
    // Comes from the shell, while preferencesCloudSyncPossible asks the registry: a yes there does
    // not by itself promise a pointer here.
    return m_shell.connections.cloudSync;
}

void NotesForPreferences::presentCloudEnableOutcome(const CloudSyncEnableResult::Value &result)
{
    // The message may have to wait, so the result is captured by value: the caller's reference
    // could be gone by then. This object must still exist when it runs.
    m_windows.room<LaunchSequence>().performWhenScreenIsClear(
        [this, result] { m_windows.room<LaunchPrompts>().presentSyncEnableOutcome(result); });
}

void NotesForPreferences::applyShortcutPreferences()
{
    m_windows.room<ShellPresence>().applyShortcutPreferences();
}

void NotesForPreferences::pauseShortcutsForCapture()
{
    // Without a shortcut registry there are no keys to pause.
    if (m_shell.application.globalShortcuts)
        m_shell.application.globalShortcuts->pauseForCapture();
}

GlobalPressMonitor &NotesForPreferences::preferencesPressMonitor() const
{
    // The shell's own monitor goes first and the system one stands in, so the caller gets a
    // reference either way.
    return m_shell.display.pressMonitor ? *m_shell.display.pressMonitor
                                        : GlobalPressMonitor::system();
}

QList<TakenGlobalShortcut> NotesForPreferences::shortcutsTakenByOtherPrograms() const
{
    // A missing registry reads as no shortcuts taken, which spares the caller a null check.
    return m_shell.application.globalShortcuts
               ? m_shell.application.globalShortcuts->takenByOtherPrograms()
               : QList<TakenGlobalShortcut>();
}

void NotesForPreferences::retryShortcutsTakenByOtherPrograms()
{
    // With nothing taken there is nothing to retry, and observers are not told of a registration
    // that did not happen.
    if (!m_shell.application.globalShortcuts ||
        m_shell.application.globalShortcuts->takenByOtherPrograms().isEmpty())
        return;
    m_shell.application.globalShortcuts->retryTakenShortcuts();
    // Sent after the retry whatever came of it, so observers should read
    // shortcutsTakenByOtherPrograms again to see what is still held.
    Q_EMIT globalShortcutsRegistered();
}

void NotesForPreferences::observeShortcutRegistrations(QObject *context,
                                                       std::function<void()> changed)
{
    connect(this, &NotesForPreferences::globalShortcutsRegistered, context, std::move(changed));
}

void NotesForPreferences::announcePreferencesMessage(const QString &text)
{
    m_windows.announce(text);
}

void NotesForPreferences::updateFanBubble(bool keepVisible)
{
    m_windows.room<FanBubbleHost>().updateFanBubble(keepVisible);
}

void NotesForPreferences::applyRevealPillColor()
{
    // The reveal pill of the preferences is the fan bubble elsewhere, so its colour calls go to
    // FanBubbleHost.
    m_windows.room<FanBubbleHost>().applyFanBubbleColor();
}

QString NotesForPreferences::revealPillDefaultHex()
{
    return m_windows.room<FanBubbleHost>().fanBubbleTintColor();
}

void NotesForPreferences::forgetRandomFanBubbleColor()
{
    m_windows.room<FanBubbleHost>().clearCachedRandomFanBubbleHex();
}

SpringServices &NotesForPreferences::preferencesSpring()
{
    return m_windows.springServices();
}

void NotesForPreferences::setPreferencesDefaultColor(StickyColor color)
{
    // Goes through NoteFormatting rather than writing to m_defaults from here, as does the reset
    // of the text colour below.
    m_windows.room<NoteFormatting>().setDefaultColor(color);
}

void NotesForPreferences::resetPreferencesDefaultTextColor()
{
    m_windows.room<NoteFormatting>().resetDefaultTextColor();
}

UserDefaults &NotesForPreferences::preferencesUserDefaults() const
{
    return m_defaults;
}

std::unique_ptr<PartySound> NotesForPreferences::makePartySound()
{
    // Each call builds a new sound that the caller owns; it is given the shared scheduler.
    return std::make_unique<PartyStartSound>(m_scheduler);
}
