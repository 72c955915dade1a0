#include "app/AppDelegate.h"

#include "app/ExceptionRecorder.h"
#include "app/GlobalShortcutManager.h"
#include "app/LaunchPaintThreads.h"
#include "app/LeftoverTemporaryFiles.h"
#include "app/MirvoApplication.h"
#include "app/QuitController.h"
#include "app/TakenShortcutsNotice.h"
#include "app/crash/CrashReporter.h"
#include "app/instance/LaunchServices.h"
#include "app/menus/StatusItem.h"
#include "app/updates/UpdateController.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/suggest/ReminderParserWarmUp.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "platform/desktop/PromisedFileReceiver.h"
#include "platform/desktop/fonts/FontDatabaseWarmUp.h"
#include "platform/process/FreedHeap.h"
#include "platform/process/MemoryPressureMonitor.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/process/RelocationTables.h"
#include "platform/time/Scheduler.h"
#include "store/files/StorePaths.h"
#include "widgets/input/ApplicationEventMonitor.h"
#include "windows/launch/SmartSuggestionsCoordinator.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/previews/NotePreviews.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>
#include <utility>

void LaunchServices::evaluateHousekeeping(NoteWindowManager &manager)
{
    manager.smartSuggestions().start();
}

void LaunchServices::warmPreviews(NoteWindowManager &manager)
{
    manager.room<NotePreviews>().warmPreviewsAtLaunch();
}

void AppDelegate::setLaunchServices(std::unique_ptr<LaunchServices> services)
{
    m_launchServices = services ? std::move(services) : std::make_unique<LaunchServices>();
}

// Only the copy that runs gets here, so a second copy never starts an updater or deletes files.
void AppDelegate::startEarlyServices()
{
    m_updates = new UpdateController(UpdateConfiguration::builtFeed(),
                                     UpdateConfiguration::builtPublicKey(), *m_alerts,
                                     *m_defaults, Scheduler::main(), this);
    m_crashReporter = std::make_unique<CrashReporter>(
        m_folders.state, *m_defaults, QCoreApplication::applicationVersion());
    m_crashReporter->start(CrashBreadcrumbRecorder::Environment::current());
    m_crashReporter->noteFatalSignals();
    // Listening from the start, so the first drag into a note is seen when it enters.
    PromisedFileReceiver::application();
}

// Each service here starts once every note open at launch has painted (or was waited for long
// enough), in this order: the tray first, as it shows; then what the layers below put off
// (the window manager's reminders, countdowns, focus timers and sync, smart calc's first
// results, the keyword index's first build); then the rest, none of which an open note needs.
void AppDelegate::startDeferredServices()
{
    // A quit approved before the windows painted ends the program with nothing more started.
    if (m_quit->state() != QuitController::State::Idle)
        return;
    LaunchPaintThreads::release();
    m_fontWarmUp.reset();
    m_statusItem->finishDeferredInstall();
    StartupTrace::mark("status item installed");
    m_launchPainting->finish();
    StartupTrace::mark("services put off by the launch started");
    startDesktopSearch();
    StartupTrace::mark("desktop search started");
    // The system's records of an earlier run's crash, read off the main thread.
    m_crashReporter->ingestSystemDiagnostics(QCoreApplication::applicationFilePath());
    m_windowManager->room<NoteVisibility>().startMemoryPressureMonitoring(
        std::make_unique<MemoryPressureMonitor>(MemoryPressureMonitor::Paths::system(),
                                                Scheduler::main()));
    scheduleLaunchFollowUps();
    // Memos the last run could not save when it ended.
    m_windowManager->room<VoiceMemos>().offerRescuedVoiceMemos();
    tellOfTakenShortcuts();
    // A diagnostic written to disk and flushed: no open note waits for it.
    ExceptionRecorder(ExceptionRecorder::logsFolderIn(m_folders.state))
        .writeProbe(MirvoApplication::isRecorderLive(), QGuiApplication::desktopFileName());
    // A quit asked for meanwhile leaves the sweep to the next launch.
    Scheduler::main().post(this, [this] {
        if (m_quit->state() == QuitController::State::Idle)
            sweepLeftoverTemporaryFiles();
    });
    warmUpParserAtFirstKey();
}

// The reminder phrase parser is built off the typing path once the first key is pressed: its
// compiled patterns hold megabytes no note needs before then, and the keys of a phrase's first
// word leave it the time to finish.
void AppDelegate::warmUpParserAtFirstKey()
{
    m_parserWarmUpKey =
        ApplicationEventMonitor::shared().addKeyDown([this](const QKeyEvent &, QObject *) {
            ApplicationEventMonitor::shared().remove(std::exchange(m_parserWarmUpKey, 0));
            m_parserWarmUp = ReminderParserWarmUp::start(QLocale(), ReminderCalendar::current());
            return false;
        });
}

void AppDelegate::tellOfTakenShortcuts()
{
    const QList<TakenGlobalShortcut> taken = m_globalShortcuts->takenByOtherPrograms();
    const std::optional<DesktopNotification> notice = TakenShortcutsNotice::make(taken);
    if (!notice || !m_notifications)
        return;
    QStringList names;
    for (const TakenGlobalShortcut &shortcut : taken)
        names << shortcut.name;
    qCInfo(lcShortcuts).noquote() << "taken by another program at launch:"
                                  << names.join(QStringLiteral(", "));
    m_notifications->show(*notice);
}

void AppDelegate::sweepLeftoverTemporaryFiles()
{
    // Only a folder that is ours and closed to others is swept.
    int removed = 0;
    if (PrivateTemporaryRoot(m_folders.runtime).ensure())
        removed += LeftoverTemporaryFiles::sweepMedia(m_folders.runtime, m_launchedAt) +
                   LeftoverTemporaryFiles::sweepVoiceRecordings(m_folders.runtime, m_launchedAt);
    // Recordings a crash interrupted; what could not be saved at a quit waits elsewhere.
    const QString recordings = StorePaths(m_folders.data).voiceRecordings;
    if (QFileInfo::exists(recordings) && PrivateTemporaryRoot(recordings).ensure())
        removed += LeftoverTemporaryFiles::sweepVoiceRecordings(recordings, m_launchedAt);
    // Archives and PDF copies of imports a crash interrupted.
    if (!m_folders.largeTemporary.isEmpty() &&
        PrivateTemporaryRoot(m_folders.largeTemporary).ensure())
        removed += LeftoverTemporaryFiles::sweepMedia(m_folders.largeTemporary, m_launchedAt);
    if (removed > 0)
        qCInfo(lcLifecycle) << "removed" << removed << "leftover temporary files";
    StartupTrace::mark("leftover temporary files swept");
    // The launch's own short-lived memory, freed by now.
    FreedHeap::returnToSystem();
    // The loader is done with the relocation tables of the program and its libraries.
    RelocationTables::releaseResidentPages();
    StartupTrace::mark("freed heap returned");
}

void AppDelegate::scheduleLaunchFollowUps()
{
    Scheduler &scheduler = Scheduler::main();
    // A quit asked for meanwhile starts neither: the warm-up of one long note alone would keep
    // the last flush waiting.
    const auto running = [this] {
        return m_windowManager && m_quit->state() == QuitController::State::Idle;
    };
    scheduler.schedule(Clock::seconds(housekeepingDelaySeconds), this, [this, running] {
        if (running())
            m_launchServices->evaluateHousekeeping(*m_windowManager);
    });
    scheduler.schedule(Clock::seconds(previewWarmUpDelaySeconds), this, [this, running] {
        if (running())
            m_launchServices->warmPreviews(*m_windowManager);
    });
}
