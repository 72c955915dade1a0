#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/GlobalShortcutManager.h"
#include "app/LaunchPaintThreads.h"
#include "app/LocalKeyMonitor.h"
#include "app/MirvoApplication.h"
#include "app/QuitController.h"
#include "app/WindowCommandKeys.h"
#include "app/crash/CrashReporter.h"
#include "app/crash/SaveDiagnosticsCommand.h"
#include "app/instance/ApplicationActivation.h"
#include "app/instance/InstanceHandoffClient.h"
#include "app/instance/InstanceHandoffServer.h"
#include "app/instance/LaunchServices.h"
#include "app/menus/MenuBarMenuController.h"
#include "app/menus/StatusItem.h"
#include "app/menus/StatusMenuSource.h"
#include "app/menus/ToolTipDelayStyle.h"
#include "app/updates/UpdateController.h"
#include "capture/jotbar/JotBarPanelController.h"
#include "capture/keywords/KeywordPopoverPresenter.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "capture/reminders/ReminderScheduler.h"
#include "library/window/LibraryWindow.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/note/NoteCrypto.h"
#include "model/reminders/suggest/ReminderParserWarmUp.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "objects/cards/countdown/CountdownFinishScheduler.h"
#include "objects/cards/focustimer/FocusTimerFinishScheduler.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/LocalNotificationCenter.h"
#include "platform/desktop/fonts/FontDatabaseWarmUp.h"
#include "platform/files/OwnerOnlyFiles.h"
#include "platform/input/GlobalHotKeyService.h"
#include "platform/process/FlushParticipant.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/process/SingleInstanceLock.h"
#include "platform/process/TerminationGuard.h"
#include "platform/process/UnixSignalWatcher.h"
#include "platform/search/DesktopSearchItems.h"
#include "platform/search/DesktopSearchProvider.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "platform/security/Keychain.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SystemSleepMonitor.h"
#include "settings/onboarding/OnboardingManager.h"
#include "settings/welcome/WelcomePickerWindowController.h"
#include "stacks/AppStacks.h"
#include "store/NoteStore.h"
#include "store/cloud/ConflictCopyNotices.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "store/deleted/RecentlyDeletedStoreLink.h"
#include "store/keywords/KeywordIndexService.h"
#include "store/search/DesktopSearchIndexer.h"
#include "sync/CloudAccount.h"
#include "sync/CloudDatabase.h"
#include "sync/SyncEngine.h"
#include "widgets/input/ApplicationEventMonitor.h"
#include "windows/keywords/KeywordRemovalUndo.h"
#include "windows/keywords/KeywordWindowServices.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/DefaultNoteEditorService.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QSessionManager>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <algorithm>

namespace {

// How long a second copy keeps trying to reach a first copy that is still starting up.
constexpr int handoffPatienceMs = 3000;
constexpr int handoffRetryMs = 50;

std::expected<qint64, HandoffError> handOff(const QString &socketPath,
                                            const InstanceHandoff &arguments, int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        const auto sent = sendInstanceHandoff(socketPath, arguments, handoffPatienceMs);
        if (sent || sent.error() != HandoffError::NoListener || deadline.hasExpired())
            return sent;
        QThread::msleep(handoffRetryMs);
    }
}

} // namespace

AppDelegate::AppDelegate(Folders folders, std::unique_ptr<UserDefaults> defaults, QObject *parent)
    : QObject(parent), m_folders(std::move(folders)), m_defaults(std::move(defaults)),
      m_launchServices(std::make_unique<LaunchServices>()),
      m_alerts(new AlertPresenter(Scheduler::main(), this)),
      m_quit(std::make_unique<QuitController>(*m_defaults, TerminationGuard::shared(),
                                              Scheduler::main().clock()))
{
    m_quit->setDataFolderForDisplay(m_folders.dataForDisplay);
    connect(m_quit.get(), &QuitController::alertRequested, m_alerts, &AlertPresenter::present);
}

AppDelegate::~AppDelegate()
{
    if (m_parserWarmUpKey)
        ApplicationEventMonitor::shared().remove(m_parserWarmUpKey);
    // Its keys and views call the window manager and the keyword services until it goes, as
    // the focus leaves it when its native window is destroyed.
    delete m_library.data();
    delete m_preferences.data();
    DefaultNoteEditorService::install(nullptr);
    // The menu and the quit path point at what goes first.
    if (m_statusMenu)
        m_statusMenu->setSource(nullptr);
    // The tour hears nothing of the windows' teardown.
    if (m_tour)
        m_tour->stop();
    if (m_windowManager) {
        m_quit->removeParticipant(&m_windowManager->room<NoteFlush>());
        if (FlushParticipant *stacksFile = AppStacks::stacksFileFlush(m_windowManager->stack()))
            m_quit->removeParticipant(stacksFile);
    }
    if (m_storeAtExit)
        m_quit->removeParticipant(m_storeAtExit.get());
    if (m_searchIndexer)
        m_quit->removeParticipant(m_searchIndexer.get());
    if (m_jotBar) {
        m_quit->removeParticipant(m_jotBar.get());
        m_windowManager->setJotBar(nullptr);
    }
}

AppDelegate *AppDelegate::current()
{
    return s_current;
}

AppDelegate::LaunchOutcome AppDelegate::launch(const InstanceHandoff &ownArguments)
{
    s_current = this;
    // Before anything opens the store's files, shows a window or grabs a key.
    if (!enforceSingleInstance(ownArguments))
        return LaunchOutcome::AnotherInstanceRuns;
    m_fontWarmUp = std::make_unique<FontDatabaseWarmUp>();
    // Only the copy that runs writes: a second copy leaves every file as it was. Closing
    // stamps what earlier runs left as changed: this run begins after that, so the sweeps
    // still tell their files from its own.
    const std::optional<FileChangeTime::Stamp> closed = closeOwnFolders();
    m_launchedAt = closed ? FileChangeTime::after(*closed) : FileChangeTime::now();
    StartupTrace::mark("single instance checked");
    // From here what no open note needs to show waits for their first paint.
    m_launchPainting.emplace();
    installQuitSources();
    listenForHandoffs();
    startEarlyServices();
    StartupTrace::mark("early services started");
    // Only the copy that runs may write, so the retired keys go after the instance check.
    // Written only where something changes: syncing an unchanged file would rewrite it and wait
    // for the disk at every launch.
    for (const char *retired : {retiredKeywordGraphPositionsKey, retiredKeywordGraphPinnedKey})
        if (m_defaults->contains(retired))
            m_defaults->remove(retired);
    m_defaults->rename(earlierToolTipDelayKey, toolTipDelayKey);
    m_defaults->rename(earlierSyncConsentGateVersionKey,
                       LaunchPrompts::cloudConsentGateVersionKey);
    applyToolTipDelay();
    if (!m_defaults->sync())
        qCWarning(lcLifecycle) << "user defaults could not be written";
    installStatusItem();
    StartupTrace::mark("status item prepared");
    createGlobalShortcuts();
    StartupTrace::mark("global shortcuts made");
    LaunchPaintThreads::limit();
    startNotes();
    installTerminationTasks();
    installLocalKeyMonitor();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Logged for scripts that wait for another program to be in front.
                if (state == Qt::ApplicationActive) {
                    qCInfo(lcLifecycle) << "application became active";
                    Q_EMIT didBecomeActive();
                } else {
                    qCInfo(lcLifecycle) << "application resigned active";
                    Q_EMIT willResignActive();
                }
            });
    connect(this, &AppDelegate::handoffReceived, this, [this](const InstanceHandoff &handoff) {
        handleExternalRequests(handoff, RequestOrigin::LaterCopy);
    });
    qCInfo(lcLifecycle) << "Mirvo launched";
    StartupTrace::mark("launched");
    offerEmergencyCopy();
    handleExternalRequests(ownArguments, RequestOrigin::Launch);
    return LaunchOutcome::Continue;
}

// Folders an earlier version left readable to others are closed before anything is written.
std::optional<FileChangeTime::Stamp> AppDelegate::closeOwnFolders() const
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    std::optional<FileChangeTime::Stamp> lastChange;
    for (const QString &folder :
         {m_folders.data, m_folders.state, cache.isEmpty() ? QString() : cache + u"/Mirvo"}) {
        // A folder is closed after everything in it: its stamp is its closing's last.
        if (OwnerOnlyFiles::closeFolder(folder))
            lastChange = std::max(lastChange.value_or(0), FileChangeTime::of(folder).value_or(0));
    }
    return lastChange;
}

bool AppDelegate::enforceSingleInstance(const InstanceHandoff &ownArguments)
{
    const QString lockPath = QFileInfo(m_folders.data)
                                 .absoluteDir()
                                 .filePath(QLatin1String(SingleInstanceLock::fileName));
    const QString socketPath =
        QDir(m_folders.runtime).filePath(QLatin1String(InstanceHandoff::socketName));
    auto lock = SingleInstanceLock::acquire(lockPath);
    if (lock) {
        m_instanceLock = std::make_unique<SingleInstanceLock>(std::move(*lock));
        return true;
    }

    // Held: a copy runs, though it may still be starting. Unavailable: only a listener tells.
    const bool held = lock.error() == InstanceLockError::HeldByAnotherProcess;
    const auto runningPid = handOff(socketPath, ownArguments, held ? handoffPatienceMs : 0);
    if (runningPid) {
        qWarning("Mirvo: another instance (pid %lld) is already running; exiting",
                 static_cast<long long>(*runningPid));
        return false;
    }
    if (held) {
        qWarning("Mirvo: another instance holds the app lock; exiting");
        return false;
    }
    qWarning("Mirvo: instance lock unavailable; continuing with Launch Services fallback");
    return true;
}

void AppDelegate::listenForHandoffs()
{
    if (const auto ready = PrivateTemporaryRoot(m_folders.runtime).ensure(); !ready) {
        qCWarning(lcLifecycle) << "no hand-off listener:" << ready.error().describe();
        return;
    }
    m_handoffServer = new InstanceHandoffServer(Scheduler::main(), this);
    connect(m_handoffServer, &InstanceHandoffServer::handoffReceived, this,
            [this](const InstanceHandoff &handoff) {
                // The copy the user just started is this one: it comes forward.
                activateApplication();
                Q_EMIT handoffReceived(handoff);
            });
    const QString socketPath =
        QDir(m_folders.runtime).filePath(QLatin1String(InstanceHandoff::socketName));
    if (!m_handoffServer->listen(socketPath))
        qCWarning(lcLifecycle) << "hand-off listener failed:" << m_handoffServer->errorString();
}

void AppDelegate::applyToolTipDelay()
{
    if (m_defaults->value<int>(toolTipDelayKey) != toolTipDelayMs)
        m_defaults->setValue(toolTipDelayKey, toolTipDelayMs);
    QApplication::setStyle(new ToolTipDelayStyle(QApplication::style()->name(), toolTipDelayMs));
}

void AppDelegate::installStatusItem()
{
    m_statusMenu = new MenuBarMenuController(Scheduler::main(), this);
    m_statusMenu->setQuitHandler([this] { m_quit->requestQuit(QuitSender::application()); });
    connect(m_statusMenu, &MenuBarMenuController::checkForUpdatesRequested, m_updates,
            &UpdateController::checkForUpdates);
    auto *diagnostics = new SaveDiagnosticsCommand(
        m_folders.state,
        m_folders.largeTemporary.isEmpty() ? QDir::tempPath() : m_folders.largeTemporary,
        [](const QString &path) {
            // File managers differ in how they select a file; opening its folder works everywhere.
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        },
        this);
    connect(diagnostics, &SaveDiagnosticsCommand::alertRequested, m_alerts,
            &AlertPresenter::present);
    connect(m_statusMenu, &MenuBarMenuController::saveDiagnosticsRequested, diagnostics,
            &SaveDiagnosticsCommand::run);
    m_statusItem = new StatusItem(*m_statusMenu, Scheduler::main(), this);
    // Made once the launch windows are up; shown unless the window manager's preference hides it.
    m_statusItem->deferInstall();
    m_statusItem->setVisible(true);
}

void AppDelegate::createGlobalShortcuts()
{
    m_hotKeys = GlobalHotKeyService::createForPlatform();
    m_globalShortcuts = std::make_unique<GlobalShortcutManager>(*m_hotKeys, Scheduler::main());
}

void AppDelegate::installQuitSources()
{
    m_signalWatcher = new UnixSignalWatcher(this);
    connect(m_signalWatcher, &UnixSignalWatcher::quitSignalReceived, this,
            [this](int signalNumber, qint64 senderPid, const QString &senderName) {
                m_quit->requestQuit(QuitSender::signal(signalNumber, senderPid, senderName));
            });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &AppDelegate::commitSessionData,
            Qt::DirectConnection);
}

void AppDelegate::commitSessionData(QSessionManager &manager)
{
    if (!m_quit->requestQuit(QuitSender::sessionManager()) && manager.allowsInteraction())
        manager.cancel();
}
