#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

class ActiveDesktopWindow;
class CloudSyncEnabling;
class CrashReportSource;
class DeviceOwnerAuthentication;
class FullPictureOverviewMaker;
class GlobalPressMonitor;
class GlobalShortcutRegistry;
class KeywordPopoverPresenting;
class KeywordServices;
class LinkOpener;
class ModifierTapHold;
class NoteWindowManager;
class OnboardingTour;
class PhoneMessenger;
class QUuid;
class RecentlyDeletedStore;
class ReminderPhraseLocator;
class SoftwareUpdates;
class StackServices;
class StackWindowServices;
class TitleBadgeServices;
class TitleRailEnvironment;
class WelcomePicker;
class WindowStacking;
class WindowStackProbe;
enum class MenuBarIcon;
struct NoteRecord;
struct PanelContentMakers;
struct ScreenLayout;

// What the application shell lends the manager; every hook may be left empty.
struct NoteWindowShell
{
    std::function<void()> activateApplication;
    std::function<void(bool)> setMenuBarVisibility;
    std::function<void(MenuBarIcon)> applyMenuBarIcon;
    // The tray menu, opened under the tray item or closed.
    std::function<void()> openMenu;
    std::function<void()> closeMenu;
    std::function<void()> openLibrary;
    GlobalShortcutRegistry *globalShortcuts = nullptr;
    // Keeps what is typed after the jot bar's double tap for the bar.
    ModifierTapHold *tapHold = nullptr;
    // Starts the program at login, or stops doing so.
    std::function<void(bool)> setLaunchAtLogin;
    // The displays and the pointer; the desktop's by default.
    std::function<ScreenLayout()> screens;
    // Whether a compositor blends the windows, so a faded note is clear where the Full
    // Picture shows; the compositor's answer by default.
    std::function<bool()> compositorRuns;
    // Where deleted notes are kept; without it only blank notes can be deleted.
    RecentlyDeletedStore *recentlyDeleted = nullptr;
    // Writes the text archive of a note about to be deleted, when the preferences ask for
    // one; false when that failed, and the note stays. Without it the manager archives.
    std::function<bool(const NoteRecord &note)> archiveNote;
    // Whether an overlay the user is busy with is up: the full picture, the tour, or a
    // cloud sync start still being prepared. None by default.
    std::function<bool()> overlayIsUp;
    // Data export: where the archive goes (none when cancelled), the system beep, and
    // showing the finished archive in the file manager.
    std::function<std::optional<QString>(const QString &proposedName)> chooseExportDestination;
    std::function<void()> beep;
    std::function<void(const QString &path)> revealFile;
    // Data import: the confirmation (true to go on), the folder picked (none when
    // cancelled), and the restart that ends the process: at once after an import, whose
    // data folder must not be written again; through the quit path after a reset, whose
    // new program starts only once the quit was approved.
    std::function<bool(const QString &informativeText)> confirmImport;
    std::function<std::optional<QString>()> chooseImportFolder;
    enum class RelaunchPath { SkippingQuit, ThroughQuit };
    std::function<void(RelaunchPath)> relaunch;
    // Writes the cloud sync engine's note baselines now; false when that failed. Without
    // a sync engine there is nothing to write.
    std::function<bool()> flushSyncBaselines;
    // The first-run picker, the tour, turning cloud sync on and what the crash reporter
    // knows; each left empty is unavailable.
    WelcomePicker *welcomePicker = nullptr;
    OnboardingTour *onboardingTour = nullptr;
    CloudSyncEnabling *cloudSync = nullptr;
    CrashReportSource *crashReports = nullptr;
    // The About tab's updates and acknowledgements; each left empty is unavailable.
    SoftwareUpdates *softwareUpdates = nullptr;
    std::function<void()> showAcknowledgements;
    // The reminder panel the title badges ask for; empty, it is unavailable.
    TitleBadgeServices *titleBadgeServices = nullptr;
    // Where a reminder phrase sits in a jot; empty, the suggestion rules read it.
    const ReminderPhraseLocator *reminderPhrases = nullptr;
    // Opens the links clicked in note text; without it they stay closed.
    LinkOpener *linkOpener = nullptr;
    // The notice about a program that keeps ending Mirvo: whether one is due at launch,
    // and showing it.
    std::function<bool()> externalQuitNoticeIsDue;
    std::function<void()> showExternalQuitNotice;
    // Takes a stack's chrome panels down before one of its members moves to another desktop.
    std::function<void(const QUuid &stackID)> tearDownStackChrome;
    // Builds the Full Picture overview's panel; without one the overview does not open.
    FullPictureOverviewMaker *fullPictureMaker = nullptr;
    // The desktop's active window, which the Full Picture lends the keyboard from; the
    // system's when empty.
    ActiveDesktopWindow *activeDesktopWindow = nullptr;
    // Proves the device owner before a locked note goes; without one the answer is
    // "unavailable" and locked notes stay.
    DeviceOwnerAuthentication *authentication = nullptr;
    // Later subsystems the launch starts. Stacks are made on first use; without a maker
    // there are none to restore.
    std::function<std::unique_ptr<StackServices>(StackWindowServices &)> makeStackController;
    // The reminder, countdown and focus-timer schedulers.
    std::function<void()> startSchedulers;
    // After a reminder was added: publishes the reminders again when the desktop shows
    // notifications, else says once that it does not.
    std::function<void()> resyncRemindersAfterAuthorization;
    // The installed memory in GiB, which sizes the live-editor budget; the machine's when
    // left empty.
    std::optional<double> installedMemoryGiB;
    // Where fetched web content is cached on disk; empty keeps the network uncached.
    QString networkCacheFolder;
    // Subsystems still to come; each one left empty does nothing.
    std::function<void()> scheduleUserBoundarySync;
    std::function<void(const QString &event)> recordBreadcrumb;
    // Whether the program is the active one; Qt's application state by default.
    std::function<bool()> applicationIsActive;
    // An empty store gets the welcome note at start; harnesses that count notes turn it off.
    bool makesWelcomeNote = true;
    // Sends a note's text from the user's phone; without one, sending is not available.
    PhoneMessenger *phoneMessenger = nullptr;
    // Where "Save as Text…" writes (none when cancelled); a file dialog by default.
    std::function<std::optional<QString>(const QString &proposedName)> chooseTextDestination;
    // What the title rails read of the desktop; the system's when left empty.
    TitleRailEnvironment *titleRailEnvironment = nullptr;
    // Presses in other programs, which close a note's popover; the display's when empty.
    GlobalPressMonitor *pressMonitor = nullptr;
    // The desktop's stacking order, for which note windows bury others; the system's when
    // empty.
    WindowStackProbe *windowStackProbe = nullptr;
    // Ordering windows against each other; the system's when empty.
    WindowStacking *windowStacking = nullptr;
    // The content of a note's context popover, without which the panel shows nothing, and of
    // its reminders panel, without which there is no panel (windows/services/PanelContentMakers.h).
    std::shared_ptr<PanelContentMakers> panelContent;
    // Stops the in-place audio of attachment chips; without it there is none to stop.
    std::function<void()> stopAttachmentAudio;
    // The keyword popover of pills and what the keyword views ask of the windows; without
    // them a pill click is a click on text and the graph is not reached.
    KeywordPopoverPresenting *keywordPopover = nullptr;
    KeywordServices *keywordServices = nullptr;
};
