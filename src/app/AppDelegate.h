#pragma once

#include "app/instance/InstanceHandoff.h"
#include "platform/files/FileChangeTime.h"
#include "platform/process/LaunchPhase.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <expected>
#include <memory>
#include <optional>

struct ShareableImportResult;
class AlertPresenter;
class ClockChangeMonitor;
class CountdownFinishScheduler;
class DeviceOwnerAuthentication;
class DesktopNotifications;
class FlushParticipant;
class FocusTimerFinishScheduler;
class FontDatabaseWarmUp;
class FullPictureOverviewMaker;
class OnboardingManager;
class WelcomeWindowPicker;
class GlobalHotKeyService;
class GlobalShortcutManager;
class InstanceHandoffServer;
class KeywordGraphState;
class KeywordIndexService;
class KeywordPopoverPresenter;
class KeywordRemovalUndo;
class KeywordWindowServices;
class CrashReporter;
class DefaultNoteEditorService;
class LaunchServices;
class LibraryWindow;
class QWidget;
class Keychain;
class CloudAccountStore;
class CloudDatabase;
class SyncEngine;
class ConflictCopyNotices;
class JotBarPanelController;
class LocalKeyMonitor;
class LocalNotificationCenter;
class MenuBarMenuController;
class NoteCrypto;
class NotesFilePrefetch;
class NoteStore;
class RecentlyDeletedStore;
class RecentlyDeletedStoreLink;
class ReminderNotificationCenter;
class ReminderParserWarmUp;
class ReminderScheduler;
class SystemSleepMonitor;
class NoteWindowManager;
class StatusMenuSource;
class StatusItem;
class QSessionManager;
class QuitController;
class SingleInstanceLock;
class UnixSignalWatcher;
class UpdateController;
class UserDefaults;
class DesktopSearchIndexer;
class DesktopSearchItems;
class DesktopSearchProvider;
class WindowCommandKeys;

// Runs the launch sequence and owns what lives as long as the process: the instance lock, the
// quit path and its sources.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    struct Folders
    {
        QString data;    // the notes store's folder; the instance lock sits beside it
        QString runtime; // the private temporary root; holds the hand-off socket
        QString dataForDisplay;
        QString state;          // $XDG_STATE_HOME/Mirvo: logs, quit records, emergency copies
        QString largeTemporary; // the private root of large temporaries, on disk
    };

    enum class LaunchOutcome { Continue, AnotherInstanceRuns };
    enum class RequestOrigin { Launch, LaterCopy };

    static constexpr auto toolTipDelayKey = "mirvo.toolTipDelay";
    // Keys earlier builds wrote under another desktop's names, renamed at launch.
    static constexpr auto earlierToolTipDelayKey = "NSInitialToolTipDelay";
    static constexpr auto earlierSyncConsentGateVersionKey = "mirvo.webCloudKitConsentGateVersion";
    static constexpr int toolTipDelayMs = 400;
    static constexpr auto retiredKeywordGraphPositionsKey = "keywordGraph.positions.v2";
    static constexpr auto retiredKeywordGraphPinnedKey = "keywordGraph.pinned.v2";
    static constexpr auto emergencyFolderName = "Emergency";
    static constexpr auto emergencyCopyOfferedKey = "Mirvo.emergencyCopyOffered";

    AppDelegate(Folders folders, std::unique_ptr<UserDefaults> defaults, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The running delegate; empty before launch and once it is gone.
    static AppDelegate *current();

    static constexpr double housekeepingDelaySeconds = 30;
    static constexpr double previewWarmUpDelaySeconds = 3;

    // The later subsystems' launch steps; stand-ins that do nothing until set. Before launch.
    void setLaunchServices(std::unique_ptr<LaunchServices> services);
    // notes.json as read ahead since the program started, taken by the store; it outlives the
    // launch. Before launch.
    void setNotesPrefetch(NotesFilePrefetch *prefetch) { m_notesPrefetch = prefetch; }

    // Runs the launch steps in order. A second copy hands its arguments to the running one and
    // answers AnotherInstanceRuns before it has touched any file.
    LaunchOutcome launch(const InstanceHandoff &ownArguments);

    QuitController &quitController() { return *m_quit; }
    UserDefaults &defaults() { return *m_defaults; }
    // Where the parts below the UI send their alert requests.
    AlertPresenter &alerts() { return *m_alerts; }
    // Exist once launch has passed the single-instance check.
    StatusItem *statusItem() const { return m_statusItem; }
    MenuBarMenuController *statusMenu() const { return m_statusMenu; }
    LocalKeyMonitor *localKeyMonitor() const { return m_localKeys; }
    JotBarPanelController *jotBar() const { return m_jotBar.get(); }
    GlobalShortcutManager *globalShortcuts() const { return m_globalShortcuts.get(); }
    // The reminder phrase parser is built once the launch has painted and a key is pressed.
    bool parserWarmUpStarted() const { return m_parserWarmUp != nullptr; }
    // "Check for Updates…" calls its checkForUpdates.
    UpdateController *updateController() const { return m_updates; }
    // The notes and their windows; exist once launch has passed the single-instance check.
    NoteStore *store() const { return m_store.get(); }
    // The keyword index of every note, following the store.
    KeywordIndexService *keywordIndex() const { return m_keywordIndex.get(); }
    // The keyword graph's settings and the requests to show a keyword in it.
    KeywordGraphState *keywordGraph() const { return m_keywordGraph.get(); }
    NoteWindowManager *windowManager() const { return m_windowManager.get(); }

    // The one router of the program's own arguments and of every hand-off, in their order:
    // "--new-note", note links and shared note files; a later copy without arguments is the
    // reopen (AppDelegate+ExternalRequests.cpp).
    void handleExternalRequests(const InstanceHandoff &handoff, RequestOrigin origin);
    void openNoteFromExternalReference(const QUuid &noteID);
    void reopen();

Q_SIGNALS:
    // Arguments of a later copy, for the parts that open notes, files and URLs.
    void handoffReceived(const InstanceHandoff &handoff);
    // The program came to the front, or is about to leave it: sync on return, flush on leave.
    void didBecomeActive();
    void willResignActive();

private:
    bool enforceSingleInstance(const InstanceHandoff &ownArguments);
    // The stamp of the closing's last change; none when every folder was closed already.
    std::optional<FileChangeTime::Stamp> closeOwnFolders() const;
    void listenForHandoffs();
    void installQuitSources();
    void applyToolTipDelay();
    void createGlobalShortcuts();
    void installStatusItem();
    // What the launch put off until every open note had painted once, in its one order.
    void startDeferredServices();
    void warmUpParserAtFirstKey();
    // One notification naming the global shortcuts another program kept from the launch.
    void tellOfTakenShortcuts();
    void startNotes();
    void startDesktopSearch();
    QString searchItemsFile() const;
    // The sync engine and its server, attached to the store before it starts.
    void startSync();
    // After a data import: frees the listener and the lock for a new copy, starts it and ends
    // this one with nothing more written (saving is suspended by then).
    void relaunch();
    // The restart of a reset: the quit path writes everything, then the new program starts.
    void relaunchAfterQuit();
    void startNewInstance();
    // The countdown and focus-timer finish schedulers, over one set of wake and clock monitors.
    void startFinishSchedulers();
    void startReminders();
    void resyncRemindersAfterAuthorization();
    void installLocalKeyMonitor();
    void createJotBar();
    // Ctrl+Shift+F in a note opens its "Find in Code" panel, which closes with the note.
    void installCodeBlockSearch();
    void startEarlyServices();
    // Files earlier runs left in the private temporary roots; run once the launch is idle.
    void sweepLeftoverTemporaryFiles();
    void scheduleLaunchFollowUps();
    void commitSessionData(QSessionManager &manager);
    // AppDelegate+ExternalRequests.cpp.
    void newNoteFromLauncher();
    // Shared note files import one after another: the next starts once the alert that ends
    // the previous one has been dismissed.
    void importSharedNoteBundle(const QString &path);
    void importNextSharedNoteBundle();
    void finishSharedNoteBundle(const ShareableImportResult &result);
    // AppDelegate+Keywords.cpp.
    void startKeywordGraph();
    // The keyword removal undo, the keyword views' services and the pill popover, lent to the
    // window manager before its windows open.
    void installKeywords();
    void openLibraryOnItsGraph();
    // AppDelegate+Termination.cpp.
    void installTerminationTasks();
    QString emergencyFolder() const;
    std::expected<QString, QString> writeEmergencyCopy();
    void offerEmergencyCopy();
    void showExternalQuitNotice();

    static inline QPointer<AppDelegate> s_current;

    // Held from the instance check until the launch windows have painted; goes last.
    std::optional<LaunchPhase::Painting> m_launchPainting;
    Folders m_folders;
    // Read first thing at launch: what is older than this, earlier runs left.
    FileChangeTime::Stamp m_launchedAt = 0;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<LaunchServices> m_launchServices;
    NotesFilePrefetch *m_notesPrefetch = nullptr;
    // From the instance check until the launch windows have painted.
    std::unique_ptr<FontDatabaseWarmUp> m_fontWarmUp;
    std::unique_ptr<CrashReporter> m_crashReporter; // outlives the window manager
    std::unique_ptr<ReminderParserWarmUp> m_parserWarmUp;
    quint64 m_parserWarmUpKey = 0; // the key handler that starts it, until it has
    AlertPresenter *m_alerts;
    std::unique_ptr<QuitController> m_quit;
    std::unique_ptr<SingleInstanceLock> m_instanceLock;
    InstanceHandoffServer *m_handoffServer = nullptr;
    UnixSignalWatcher *m_signalWatcher = nullptr;
    UpdateController *m_updates = nullptr;
    MenuBarMenuController *m_statusMenu = nullptr;
    StatusItem *m_statusItem = nullptr;
    LocalKeyMonitor *m_localKeys = nullptr;
    std::unique_ptr<GlobalHotKeyService> m_hotKeys;
    std::unique_ptr<GlobalShortcutManager> m_globalShortcuts; // uses m_hotKeys
    std::unique_ptr<Keychain> m_keychain;
    std::unique_ptr<DeviceOwnerAuthentication> m_authentication;
    std::unique_ptr<NoteCrypto> m_crypto; // uses m_keychain
    std::unique_ptr<RecentlyDeletedStoreLink> m_recentlyDeletedLink;
    // The desktop's search: the items, the indexer the store feeds, the bus service answering.
    std::unique_ptr<DesktopSearchItems> m_searchItems;
    std::unique_ptr<DesktopSearchIndexer> m_searchIndexer;
    std::unique_ptr<DesktopSearchProvider> m_searchProvider;
    // Sync outlives the store, which calls it while it winds down.
    std::unique_ptr<CloudAccountStore> m_syncAccounts;   // uses m_keychain
    std::unique_ptr<CloudDatabase> m_syncDatabase;       // uses m_syncAccounts
    std::unique_ptr<SyncEngine> m_syncEngine;            // uses the two above and m_store
    std::unique_ptr<ConflictCopyNotices> m_conflictCopyNotices;
    std::unique_ptr<NoteStore> m_store; // uses m_crypto, m_recentlyDeletedLink and the notices
    std::unique_ptr<KeywordIndexService> m_keywordIndex; // uses m_store
    std::unique_ptr<KeywordGraphState> m_keywordGraph;   // uses m_keywordIndex
    std::unique_ptr<RecentlyDeletedStore> m_recentlyDeleted; // uses m_store
    std::unique_ptr<FullPictureOverviewMaker> m_fullPictureMaker;
    // The keyword views' side of the windows and the pill popover. The window manager's shell
    // lends them to its windows, so they outlive it; they reach the window manager only when
    // called, never while going.
    std::unique_ptr<KeywordRemovalUndo> m_keywordRemovalUndo;  // uses m_keywordIndex
    std::unique_ptr<KeywordWindowServices> m_keywordServices;  // uses m_keywordRemovalUndo
    std::unique_ptr<KeywordPopoverPresenter> m_keywordPopover; // uses m_keywordServices
    std::unique_ptr<OnboardingManager> m_tour;                 // outlives the window manager
    std::unique_ptr<WelcomeWindowPicker> m_welcomePicker;      // outlives the window manager
    std::unique_ptr<NoteWindowManager> m_windowManager; // uses m_store and m_fullPictureMaker
    std::unique_ptr<DefaultNoteEditorService> m_defaultNoteEditor; // uses m_store
    std::unique_ptr<JotBarPanelController> m_jotBar;               // lent to m_windowManager
    // The one library window, made over the window manager's services: a top-level window no
    // one parents, so the delegate takes it down before those services go.
    QPointer<LibraryWindow> m_library;
    // The one preferences window, over the same services and taken down with the library.
    QPointer<QWidget> m_preferences;
    std::unique_ptr<StatusMenuSource> m_statusMenuSource; // uses m_windowManager
    std::unique_ptr<WindowCommandKeys> m_windowKeys;      // uses m_statusMenuSource
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<SystemSleepMonitor> m_sleepMonitor;
    std::unique_ptr<ClockChangeMonitor> m_clockChanges;
    std::unique_ptr<FocusTimerFinishScheduler> m_focusTimerFinishes; // uses the four above
    std::unique_ptr<LocalNotificationCenter> m_localNotifications;   // uses m_notifications
    std::unique_ptr<ReminderNotificationCenter> m_reminderNotifications;
    std::unique_ptr<CountdownFinishScheduler> m_countdowns; // uses m_reminderNotifications
    std::unique_ptr<ReminderScheduler> m_reminders; // uses the three above
    QStringList m_waitingBundles;
    bool m_importingBundle = false;
    std::unique_ptr<FlushParticipant> m_storeAtExit; // uses m_store
};
