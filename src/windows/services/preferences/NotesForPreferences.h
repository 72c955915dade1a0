#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class NoteStore;
class NoteWindowRegistry;
class QWidget;
class Scheduler;
class UserDefaults;
struct NoteWindowRoomContext;

// The preferences window's view of the notes: what it opens at next (a tab, the feedback
// composer with a crash report's text), the tour's say over the tabs, cloud sync, the global
// keys while a shortcut is recorded and the follow-ups of a changed setting, answered over the
// registry. Opens the window the program makes on the screen under the pointer, on the desktop
// in view, fading in. Main thread only.
class NotesForPreferences : public QObject, public PreferencesServices
{
    Q_OBJECT

public:
    explicit NotesForPreferences(const NoteWindowRoomContext &context);

    // What the preferences window opens at next: a tab, or the feedback form with its text.
    std::optional<PrefsTab> pendingPreferencesTab() const { return m_pendingPreferencesTab; }
    void setPendingPreferencesTab(std::optional<PrefsTab> tab);
    std::optional<QString> pendingFeedbackPrefill() const { return m_pendingFeedbackPrefill; }
    void setPendingFeedbackPrefill(const std::optional<QString> &text);
    bool pendingFeedbackOpen() const { return m_pendingFeedbackOpen; }
    void setPendingFeedbackOpen(bool open);

    // The preferences window (+Window.cpp), made by the program through `openWindow`, which
    // may build it now or later. It is shown on the screen under the pointer, on the desktop
    // in view, not resizable, fading in.
    static constexpr double preferencesPlacementDelaySeconds = 0.02;
    static constexpr double preferencesObserverExpirySeconds = 2.0;
    static constexpr int preferencesFadeInMs = 280;
    void openPreferences(const std::function<void()> &openWindow);
    static bool isPreferencesWindow(const QWidget &window);

    NoteStore &preferencesStore() const override;
    Scheduler &preferencesScheduler() const override;
    ScreenLayout preferencesScreens() const override;
    void recordPreferencesBreadcrumb(const QString &event) override;
    std::optional<PrefsTab> requestedPreferencesTab() const override;
    void clearRequestedPreferencesTab() override;
    void observeRequestedPreferencesTab(QObject *context, std::function<void()> changed) override;
    std::optional<FeedbackRequest> takeFeedbackRequest() override;
    void observeFeedbackRequests(QObject *context, std::function<void()> changed) override;
    CrashReportSource *preferencesCrashReports() const override;
    void preferencesExportData() override;
    void preferencesImportData() override;
    void preferencesDeleteBlankNotes() override;
    int preferencesBlankNoteCount() const override;
    QString preferencesArchivesFolder() const override;
    void preferencesOpenArchivesFolder() override;
    void preferencesOpenAttachmentsFolder() override;
    DisplayCounts preferencesNoteCountsOn(const ScreenInfo &screen) override;
    void preferencesGatherNotes(const ScreenInfo &screen) override;
    void preferencesApplyTrayIcon() override;
    void preferencesApplyAppIconVisibility() override;
    void preferencesRefreshAppIcon() override;
    SoftwareUpdates *preferencesUpdates() const override;
    void preferencesShowAcknowledgements() override;
    void preferencesRestartTour() override;
    void preferencesResetApp() override;
    bool preferencesTourIsActive() const override;
    bool tourAllowsPreferencesTab(PrefsTab tab) const override;
    void preferencesDidOpen() override;
    void preferencesDidClose() override;
    bool preferencesCloudSyncPossible() const override;
    void preferencesScheduleUserBoundarySync() override;
    CloudSyncEnabling *preferencesCloudSync() const override;
    void presentCloudEnableOutcome(const CloudSyncEnableResult::Value &result) override;
    void applyShortcutPreferences() override;
    void pauseShortcutsForCapture() override;
    GlobalPressMonitor &preferencesPressMonitor() const override;
    QList<TakenGlobalShortcut> shortcutsTakenByOtherPrograms() const override;
    void retryShortcutsTakenByOtherPrograms() override;
    void observeShortcutRegistrations(QObject *context, std::function<void()> changed) override;
    void announcePreferencesMessage(const QString &text) override;
    void updateFanBubble(bool keepVisible) override;
    void applyRevealPillColor() override;
    QString revealPillDefaultHex() override;
    void forgetRandomFanBubbleColor() override;
    SpringServices &preferencesSpring() override;
    void setPreferencesDefaultColor(StickyColor color) override;
    void resetPreferencesDefaultTextColor() override;
    UserDefaults &preferencesUserDefaults() const override;
    std::unique_ptr<PartySound> makePartySound() override;

Q_SIGNALS:
    void pendingPreferencesTabChanged();
    void pendingFeedbackPrefillChanged();
    void pendingFeedbackOpenChanged();
    // The global shortcuts were registered again, or those another program held asked for again.
    void globalShortcutsRegistered();

private:
    void placePreferencesWindow(bool wasVisible, const std::optional<ScreenInfo> &target,
                                const QPointer<QWidget> &foundBefore);
    void revealPreferencesWhenFirstFocused();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    const ShellFamilies m_shell;
    std::optional<PrefsTab> m_pendingPreferencesTab;
    std::optional<QString> m_pendingFeedbackPrefill;
    bool m_pendingFeedbackOpen = false;
};
