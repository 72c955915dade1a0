#pragma once

#include "model/preferences/PrefsTab.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

namespace CloudSyncEnableResult {
struct Value;
}

class CloudSyncEnabling;
class CrashReportSource;
class GlobalPressMonitor;
class NoteStore;
class PartySound;
class QObject;
class Scheduler;
class SoftwareUpdates;
class SpringServices;
class UserDefaults;
enum class StickyColor : quint8;
struct TakenGlobalShortcut;

// What the preferences window asks of the window manager: the store and the clock, the
// desktop it sizes itself on, the tab requests, the tour's say over the tabs, and the
// follow-ups that carry a changed setting onto the desktop. NotesForPreferences implements it.
class PreferencesServices
{
public:
    virtual ~PreferencesServices() = default;

    virtual NoteStore &preferencesStore() const = 0;
    virtual Scheduler &preferencesScheduler() const = 0;
    virtual ScreenLayout preferencesScreens() const = 0;
    virtual void recordPreferencesBreadcrumb(const QString &event) = 0;

    // A request to show a tab; cleared by the window once taken. `changed` runs on every new
    // request while `context` lives.
    virtual std::optional<PrefsTab> requestedPreferencesTab() const = 0;
    virtual void clearRequestedPreferencesTab() = 0;
    virtual void observeRequestedPreferencesTab(QObject *context, std::function<void()> changed) = 0;

    // A request to open the feedback composer: empty, or with a crash report's text. Taken
    // once; `changed` runs on every new request while `context` lives.
    struct FeedbackRequest
    {
        QString prefill;
        bool isCrashReport = false;
    };
    virtual std::optional<FeedbackRequest> takeFeedbackRequest() = 0;
    virtual void observeFeedbackRequests(QObject *context, std::function<void()> changed) = 0;
    // What the crash reporter knows, for the feedback composer; null without one.
    virtual CrashReportSource *preferencesCrashReports() const = 0;

    // The Advanced tab's maintenance: each flow asks and reports for itself.
    virtual void preferencesExportData() = 0;
    virtual void preferencesImportData() = 0;
    virtual void preferencesDeleteBlankNotes() = 0;
    // The notes the deletion above would remove now.
    virtual int preferencesBlankNoteCount() const = 0;
    // The archives of deleted notes and the attachments; opening makes a missing folder.
    virtual QString preferencesArchivesFolder() const = 0;
    virtual void preferencesOpenArchivesFolder() = 0;
    virtual void preferencesOpenAttachmentsFolder() = 0;

    // The Displays tab: the visible notes and bubbles whose centre lies on a screen, and
    // gathering every visible note there.
    struct DisplayCounts
    {
        int notes = 0;
        int bubbles = 0;
    };
    virtual DisplayCounts preferencesNoteCountsOn(const ScreenInfo &screen) = 0;
    virtual void preferencesGatherNotes(const ScreenInfo &screen) = 0;

    // The Appearance tab's follow-ups: the tray icon, the app icon's presence and colour.
    virtual void preferencesApplyTrayIcon() = 0;
    virtual void preferencesApplyAppIconVisibility() = 0;
    virtual void preferencesRefreshAppIcon() = 0;

    // The About tab; no updates where the shell lends none.
    virtual SoftwareUpdates *preferencesUpdates() const = 0;
    virtual void preferencesShowAcknowledgements() = 0;
    virtual void preferencesRestartTour() = 0;
    virtual void preferencesResetApp() = 0;

    // The onboarding tour.
    virtual bool preferencesTourIsActive() const = 0;
    virtual bool tourAllowsPreferencesTab(PrefsTab tab) const = 0;
    virtual void preferencesDidOpen() = 0;
    virtual void preferencesDidClose() = 0;

    // Cloud sync: whether this build may sync (the General tab's fallback height), and a
    // fresh sync when the General tab shows.
    virtual bool preferencesCloudSyncPossible() const = 0;
    virtual void preferencesScheduleUserBoundarySync() = 0;
    // The engine the sync card drives; null without one.
    virtual CloudSyncEnabling *preferencesCloudSync() const = 0;
    // Reports how an enable ended, once no modal window or tour is in the way.
    virtual void presentCloudEnableOutcome(const CloudSyncEnableResult::Value &result) = 0;

    // Follow-ups, each after its write.
    virtual void applyShortcutPreferences() = 0;
    // The global keys stand aside while a shortcut is recorded, until the next apply.
    virtual void pauseShortcutsForCapture() = 0;
    // The display's raw keys, which show a combination another program takes before Mirvo.
    virtual GlobalPressMonitor &preferencesPressMonitor() const = 0;
    // The global shortcuts whose keys another program holds, and asking for them again;
    // `changed` runs after every registration while `context` lives.
    virtual QList<TakenGlobalShortcut> shortcutsTakenByOtherPrograms() const = 0;
    virtual void retryShortcutsTakenByOtherPrograms() = 0;
    virtual void observeShortcutRegistrations(QObject *context, std::function<void()> changed) = 0;
    // Tells assistive technology, where one listens.
    virtual void announcePreferencesMessage(const QString &text) = 0;
    virtual void updateFanBubble(bool keepVisible) = 0;
    virtual void applyRevealPillColor() = 0;
    // The colour the pills and the fan bubble take with no custom colour.
    virtual QString revealPillDefaultHex() = 0;
    virtual void forgetRandomFanBubbleColor() = 0;
    virtual SpringServices &preferencesSpring() = 0;

    // The Note Design tab: the colour new notes get (the custom colour and, where it follows,
    // the custom text colour go with it) and the stored default note text.
    virtual void setPreferencesDefaultColor(StickyColor color) = 0;
    // Back to the text colour that goes with the note colour; the colour panel lets go of it.
    virtual void resetPreferencesDefaultTextColor() = 0;
    virtual UserDefaults &preferencesUserDefaults() const = 0;
    // The sound the hidden party starts with.
    virtual std::unique_ptr<PartySound> makePartySound() = 0;
};
