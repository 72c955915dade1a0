/*
 * Starts the notes side of the program and joins its parts: store, sync, keyword index, window
 * manager, jot bar, tour and tray. startNotes builds them in dependency order; the delegate owns
 * the long-lived objects and passes pointers and callbacks on through the store's environment, the
 * sync services and the window manager's shell. Many callbacks name members made later, so they
 * look them up when they run. The window manager starts only after its signals and the quit
 * participants are joined. Other methods cover desktop search, the keys inside the program's
 * windows, and replacing the running process with a new one.
 */
#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/GlobalShortcutManager.h"
#include "app/LocalKeyMonitor.h"
#include "app/MemoryReliefCaches.h"
#include "app/QuitController.h"
#include "app/WindowCommandKeys.h"
#include "app/crash/CrashReporter.h"
#include "app/instance/ApplicationActivation.h"
#include "app/instance/ExternalQuitNotice.h"
#include "app/instance/InstanceHandoffServer.h"
#include "app/menus/MenuBarMenuController.h"
#include "app/menus/StatusItem.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "app/updates/UpdateController.h"
#include "capture/CaptureService.h"
#include "capture/jotbar/JotBarPanel.h"
#include "capture/jotbar/JotBarPanelController.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "editor/formatting/TextColorPanel.h"
#include "library/attachments/GridAudioPlaybackController.h"
#include "library/fullpicture/FullPictureWindowControllerMaker.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/window/LibraryWindow.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/preferences/JotOpeners.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/media/video/QtMediaPlayer.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LaunchAtLogin.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "platform/input/GlobalHotKeyService.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/phone/KdeConnectPhoneMessenger.h"
#include "platform/process/SingleInstanceLock.h"
#include "platform/search/DesktopSearchItems.h"
#include "platform/search/DesktopSearchProvider.h"
#include "platform/security/PolkitDeviceOwnerAuthentication.h"
#include "platform/security/SecretServiceKeychain.h"
#include "platform/time/Scheduler.h"
#include "popover/PopoverService.h"
#include "settings/SettingsService.h"
#include "settings/onboarding/OnboardingManager.h"
#include "settings/welcome/WelcomePickerWindowController.h"
#include "stacks/AppStacks.h"
#include "store/NoteStore.h"
#include "store/cloud/ConflictCopyNotices.h"
#include "store/cloud/ConflictCopyTitles.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "store/deleted/RecentlyDeletedStoreLink.h"
#include "store/keywords/KeywordIndexBuildRunner.h"
#include "store/keywords/KeywordIndexService.h"
#include "store/search/DesktopSearchIndexer.h"
#include "sync/CloudAccount.h"
#include "sync/CouchCloudDatabase.h"
#include "sync/SyncEngine.h"
#include "widgets/input/CompositionProbe.h"
#include "windows/defaultnote/PreferencesPreviewEditorService.h"
#include "windows/defaultnote/ReferencedNoteOpening.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/jots/JotRouting.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/notes/NewNotes.h"
#include "windows/placement/LibraryWindowOpener.h"
#include "windows/services/PanelContentMakers.h"
#include "windows/services/library/NotesForLibrary.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <cstdio>
#include <cstdlib>

// Beside the large temporaries, in the cache folder: the index is rebuilt when it is lost.
QString AppDelegate::searchItemsFile() const
{
    // An empty QFileInfo would resolve to the working directory, so an unset folder gives an empty
    // path instead.
    if (m_folders.largeTemporary.isEmpty())
        return {};
    // absolutePath() drops the last component: a large temporary folder /c/app/tmp gives
    // /c/app/search-items.json.
    return QFileInfo(m_folders.largeTemporary).absolutePath() + u"/search-items.json"_qs;
}

// Runs with the deferred services, after the launch has painted. The preference governs only the
// reindexing here; the provider is made and registered either way. The indexer itself was attached
// to the store back in startNotes.
void AppDelegate::startDesktopSearch()
{
    if (m_store->preferences().spotlightIndexingEnabled)
        m_searchIndexer->reindexIfNeeded(m_store->notes());
    const QPointer<AppDelegate> self(this);
    m_searchProvider = std::make_unique<DesktopSearchProvider>(*m_searchItems, [self](const QUuid &noteID) {
        if (self)
            self->openNoteFromExternalReference(noteID);
    });
    // Without a session bus the provider cannot be reached, which costs the desktop's search and
    // nothing else, so the launch goes on.
    if (!m_searchProvider->registerOnSessionBus())
        qCInfo(lcDesktopSearch) << "no session bus to answer the desktop's search on";
}

// The order of the steps matters: an object is made after those it takes by reference. The
// defaults, alerts, updater, hot keys, tray menu and quit controller are used here without a test,
// so they must exist before this is called.
void AppDelegate::startNotes()
{
    m_keychain = std::make_unique<SecretServiceKeychain>();
    m_authentication = std::make_unique<PolkitDeviceOwnerAuthentication>();
    m_crypto = std::make_unique<NoteCrypto>(*m_keychain);

    // Collects what the store needs as raw pointers; the delegate's members own the objects behind
    // them and must outlive the store.
    StoreEnvironment environment;
    environment.dataFolder = m_folders.data;
    environment.userDefaults = m_defaults.get();
    environment.scheduler = &Scheduler::main();
    environment.crypto = m_crypto.get();
    environment.notesPrefetch = m_notesPrefetch;
    // The store reads Recently Deleted's attachment references while it starts, before
    // Recently Deleted itself can exist.
    m_recentlyDeletedLink = std::make_unique<RecentlyDeletedStoreLink>();
    environment.recentlyDeleted = m_recentlyDeletedLink.get();
    m_conflictCopyNotices = std::make_unique<ConflictCopyNotices>(*m_defaults, Scheduler::main());
    environment.conflictCopyNotices = m_conflictCopyNotices.get();
    // Read from its file when first used: by the search, or by an indexing run.
    m_searchItems = std::make_unique<DesktopSearchItems>(searchItemsFile());
    // The store and the indexer need each other: the indexer goes into the environment first, and
    // is attached to the store as soon as that is made, ahead of the store's start.
    m_searchIndexer =
        std::make_unique<DesktopSearchIndexer>(*m_searchItems, Scheduler::main(), *m_defaults);
    environment.searchIndex = m_searchIndexer.get();
    m_store = std::make_unique<NoteStore>(std::move(environment));
    m_searchIndexer->attach(*m_store);
    // The reminder notifications are looked up when a notice arrives; while there are none, the
    // notice is dropped.
    m_conflictCopyNotices->setNotify([self = QPointer(this)](const QList<QUuid> &ids) {
        if (!self || !self->m_reminderNotifications)
            return;
        // A locked note's title never reaches a notification.
        QString title;
        // Only a single, unlocked copy that is still in the store gives its title, without the
        // conflict suffix. Two ids, a note no longer there or a locked one leave the title empty,
        // and the notice is posted all the same.
        if (ids.size() == 1)
            if (const std::optional<NoteRecord> copy = self->m_store->noteByID(ids.first());
                copy && !copy->isLocked)
                title = ConflictCopyTitles::withoutSuffix(copy->title);
        self->m_reminderNotifications->postConflictCopyNotice(ids, title);
    });
    connect(m_store.get(), &NoteStore::alertRequested, m_alerts, &AlertPresenter::present);
    connect(&NoteFontRegistry::shared(), &NoteFontRegistry::alertRequested, m_alerts,
            &AlertPresenter::present);
    // Between making the store and starting it: startSync needs the store to exist, and gives it
    // the sync engine before start() runs.
    startSync();
    m_store->start();
    StartupTrace::mark("store started");
    // Built over a store that has already started. The graph made next finds this service through
    // its link, not through a copy of the index.
    m_keywordIndex = std::make_unique<KeywordIndexService>(*m_store, Scheduler::main(),
                                                           KeywordIndexBuildRunner::concurrent());
    startKeywordGraph();
    m_recentlyDeleted = std::make_unique<RecentlyDeletedStore>(*m_store, Scheduler::main());
    // The store has held this link since before its start; from here on the link leads to the real
    // Recently Deleted, which itself could only be built over the store.
    m_recentlyDeletedLink->attach(m_recentlyDeleted.get());
    connect(this, &AppDelegate::didBecomeActive, m_recentlyDeleted.get(),
            &RecentlyDeletedStore::applicationDidBecomeActive);
    TextColorPanel::setStore(m_store.get());

    // The shell carries what the window manager needs from the program around it. It is moved into
    // the manager further down, so whatever is made after that is added through
    // m_windowManager->shell(), as installKeywords does.
    NoteWindowManager::Shell shell;
    shell.activateApplication = &activateApplication;
    // The tray's four hooks; they do nothing once the delegate is gone.
    const QPointer<AppDelegate> self(this);
    shell.setMenuBarVisibility = [self](bool visible) {
        if (self)
            self->m_statusItem->setVisible(visible);
    };
    shell.applyMenuBarIcon = [self](MenuBarIcon icon) {
        if (self)
            self->m_statusItem->applyIcon(icon);
    };
    shell.openMenu = [self] {
        if (self)
            self->m_statusItem->openMenuFromCommand();
    };
    shell.closeMenu = [self] {
        if (self)
            self->m_statusItem->closeMenu();
    };
    shell.globalShortcuts = m_globalShortcuts.get();
    shell.tapHold = m_hotKeys.get();
    shell.recentlyDeleted = m_recentlyDeleted.get();
    shell.startSchedulers = [self] {
        if (self)
            self->startFinishSchedulers();
    };
    shell.scheduleUserBoundarySync = [self] {
        if (self && self->m_syncEngine)
            self->m_syncEngine->scheduleUserBoundarySync();
    };
    shell.resyncRemindersAfterAuthorization = [self] {
        if (self)
            self->resyncRemindersAfterAuthorization();
    };
    // The generic cache location has no program name in it, so the subfolder is added by hand:
    // usually ~/.cache/Mirvo/network on a Linux desktop.
    shell.networkCacheFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/Mirvo/network";
    shell.setLaunchAtLogin = [](bool enabled) {
        LaunchAtLogin::forCurrentUser().setEnabled(enabled);
    };
    shell.chooseExportDestination = [](const QString &proposedName) -> std::optional<QString> {
        const QString chosen = QFileDialog::getSaveFileName(
            nullptr, QCoreApplication::translate("AppDelegate", "Export Mirvo Data"),
            QDir::home().filePath(proposedName),
            QCoreApplication::translate("AppDelegate", "Zip archives (*.zip)"));
        // A cancelled dialog returns an empty string, which is passed on as no choice instead of
        // as a path.
        return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    };
    // Asks before an import goes on. Only a click on the accepting button answers true; Cancel,
    // Escape and closing the box all answer false.
    shell.confirmImport = [](const QString &informativeText) {
        QMessageBox box(QMessageBox::Warning,
                        QCoreApplication::translate("AppDelegate", "Import Note Data?"),
                        QCoreApplication::translate("AppDelegate", "Import Note Data?"));
        box.setInformativeText(informativeText);
        QPushButton *choose = box.addButton(
            QCoreApplication::translate("AppDelegate", "Choose Backup…"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        // Compared by button, because exec() returns no standard button value for one added with
        // its own text.
        return box.clickedButton() == choose;
    };
    shell.chooseImportFolder = []() -> std::optional<QString> {
        const QString chosen = QFileDialog::getExistingDirectory(
            nullptr, QCoreApplication::translate("AppDelegate", "Import Mirvo Data"),
            QDir::homePath());
        return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    };
    shell.relaunch = [self](NoteWindowManager::Shell::RelaunchPath path) {
        if (!self)
            return;
        // SkippingQuit ends the process without the quit path, so nothing in memory is written
        // over a replaced data folder. The other path asks for a quit first and starts the next
        // copy only when it is approved.
        if (path == NoteWindowManager::Shell::RelaunchPath::SkippingQuit)
            self->relaunch();
        else
            self->relaunchAfterQuit();
    };
    shell.beep = &QApplication::beep;
    shell.panelContent = std::make_shared<PanelContentMakers>(
        PanelContentMakers{&PopoverService::fillContextPopover, &fillRemindersPanel});
    // File managers differ in how they select a file; opening its folder works everywhere.
    shell.revealFile = [](const QString &path) {
        // absolutePath() leaves the file name off, so /h/pics/a.png opens /h/pics.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    };
    // Links clicked in note text; the program's own come back to the one router.
    static SystemDesktopLauncher desktopLauncher;
    // The delegate is its QObject parent and deletes it; the shell and the updater's openPage hold
    // the bare pointer. The launcher it uses is static, so it outlives this object.
    auto *linkOpener = new LinkOpener(desktopLauncher, this);
    connect(linkOpener, &LinkOpener::alertRequested, m_alerts, &AlertPresenter::present);
    // A link into the program is wrapped as a handoff with one argument, so it takes the same road
    // as requests that arrive from outside. Full encoding keeps the address intact as text: a
    // space stays %20.
    connect(linkOpener, &LinkOpener::inProgramLinkRequested, this, [this](const QUrl &url) {
        handleExternalRequests(InstanceHandoff{{url.toString(QUrl::FullyEncoded)}, QString()},
                               RequestOrigin::Launch);
    });
    shell.linkOpener = linkOpener;
    m_updates->openPage = [linkOpener](const QUrl &page) { linkOpener->openUrl(page); };
    static KdeConnectPhoneMessenger phoneMessenger;
    shell.phoneMessenger = &phoneMessenger;
    // Automated runs that count notes start on an empty store without the greeting.
    shell.makesWelcomeNote = qEnvironmentVariable("MIRVO_WELCOME_NOTE") != u"off";
    shell.authentication = m_authentication.get();
    shell.cloudSync = m_syncEngine.get();
    // With the delegate gone there is nothing left to flush, so the answer is true and not a
    // failure.
    shell.flushSyncBaselines = [self] {
        return !self || self->m_syncEngine->flushNoteBaselines();
    };
    shell.makeStackController = AppStacks::stackControllerMaker();
    shell.externalQuitNoticeIsDue = [self] {
        return self && ExternalQuitNotice::pendingNotice(Scheduler::main().clock().now(),
                                                         *self->m_defaults);
    };
    shell.showExternalQuitNotice = [self] {
        if (self)
            self->showExternalQuitNotice();
    };
    // Each call makes a player for the one file it is given, unlike the cards' audio below, which
    // shares a single player made without a file.
    m_fullPictureMaker = std::make_unique<FullPictureWindowControllerMaker>(
        [](const QString &filePath) -> std::shared_ptr<MediaPlayer> {
            return std::make_shared<QtMediaPlayer>(filePath, true, Scheduler::main());
        });
    shell.fullPictureMaker = m_fullPictureMaker.get();
    // The cards' in-place audio: one sound-only player, made on the first play.
    GridAudioPlaybackController::setSharedPlayerFactory(
        [] { return std::make_unique<QtMediaPlayer>(QString(), false, Scheduler::main()); });
    shell.stopAttachmentAudio = [] {
        GridAudioPlaybackController::shared().stop();
    };
    // The launch's prompts wait while the Full Picture is up.
    // The one library window, made when the tray, a key, a note or the launcher asks for it.
    shell.openLibrary = [self] {
        // The test is made here and again in the inner callback, since the opener decides when to
        // run that one. The window it opens is kept in m_library, where openLibraryOnItsGraph
        // looks for it.
        if (!self || !self->m_windowManager)
            return;
        self->m_windowManager->room<LibraryWindowOpener>().showLibraryWindow([self] {
            if (!self || !self->m_windowManager)
                return;
            self->m_library = LibraryWindow::open(self->m_windowManager->room<NotesForLibrary>(),
                                                  self->m_defaults.get());
        });
    };
    // The library is recognised by its window's object name, so this needs no pointer to the
    // delegate. With no active window of the program the answer is false.
    LibraryRecentsHold::shared().setLibraryIsActive([] {
        const QWidget *active = QApplication::activeWindow();
        return active && active->objectName() == QLatin1String(LibraryWindowIdentity::objectName);
    });
    shell.overlayIsUp = [self] {
        return self && self->m_windowManager &&
               self->m_windowManager->room<FullPicturePresence>().isFullPictureShown();
    };
    // The tour and the welcome picker are made before the window manager because its shell carries
    // pointers to them; the tour is attached to the manager's notes once that exists.
    m_tour = std::make_unique<OnboardingManager>(Scheduler::main());
    shell.onboardingTour = m_tour.get();
    m_welcomePicker = std::make_unique<WelcomeWindowPicker>(Scheduler::main());
    shell.welcomePicker = m_welcomePicker.get();
    shell.crashReports = m_crashReporter.get();
    shell.softwareUpdates = m_updates;
    shell.showAcknowledgements = [self] {
        if (self && self->m_statusMenu)
            self->m_statusMenu->showAcknowledgements();
    };
    // m_windowManager is assigned only after the constructor returns, so a shell hook called
    // during construction still finds it null. The hooks that use the manager test for that.
    m_windowManager = std::make_unique<NoteWindowManager>(*m_store, Scheduler::main(), *m_defaults,
                                                          std::move(shell));
    // The Note Design sample edits what new notes start with in a real note editor.
    m_defaultNoteEditor =
        std::make_unique<PreferencesPreviewEditorService>(
            Scheduler::main(), *m_store, *m_defaults,
            [manager = QPointer<NoteWindowManager>(m_windowManager.get())](const QUuid &noteID) {
                if (manager)
                    openReferencedNote(manager->room<NoteOpeningOverFullPicture>(), noteID);
            });
    // The delegate goes on owning the service, so it must stay alive for as long as it is
    // installed.
    DefaultNoteEditorService::install(m_defaultNoteEditor.get());
    // The one preferences window, made the first time one of its openers asks for it.
    m_windowManager->openPreferencesAction = [self] {
        if (!self || !self->m_windowManager)
            return;
        NoteWindowManager &manager = *self->m_windowManager;
        manager.room<NotesForPreferences>().openPreferences([self, &manager] {
            if (self)
                self->m_preferences =
                    &PreferencesWindowOpener::open(manager.room<NotesForPreferences>());
        });
    };
    // Needs the manager and the tour made above, and must come before the bar is added to the quit
    // participants below.
    createJotBar();
    m_tour->attach(m_windowManager->room<NotesForTour>());
    // The first two hooks start and stop the tray icon's pulse; the last two give the places of
    // the icon and of its open menu. A place that is not known is answered with no rectangle.
    m_tour->setTray({[self] {
                         if (self)
                             self->m_statusItem->startPulse();
                     },
                     [self] {
                         if (self)
                             self->m_statusItem->stopPulse();
                     },
                     [self]() -> std::optional<Rect> {
                         return self ? self->m_statusItem->frame() : std::nullopt;
                     },
                     [self]() -> std::optional<Rect> {
                         const QMenu *menu = self ? self->m_statusMenu->menu() : nullptr;
                         // A hidden menu still has the geometry of its last showing, so visibility
                         // is tested to keep an old place from being given out.
                         if (!menu || !menu->isVisible())
                             return std::nullopt;
                         return ScreenSpace::fromQt(QRectF(menu->geometry()));
                     }});
    connect(m_statusMenu, &MenuBarMenuController::menuWillOpen, m_tour.get(),
            &OnboardingManager::menuBarMenuWillOpen);
    connect(m_statusMenu, &MenuBarMenuController::menuDidClose, m_tour.get(),
            &OnboardingManager::menuBarMenuDidClose);
    connect(m_windowManager.get(), &NoteWindowManager::alertRequested, m_alerts,
            &AlertPresenter::present);
    // After the manager, whose services and shell it uses, and before the manager's start, so the
    // shell is complete by then.
    installKeywords();
    if (!m_folders.state.isEmpty())
        m_windowManager->room<VoiceMemos>().voiceMemoRescueFolder =
            QDir(m_folders.state).filePath(QStringLiteral("Voice Memos"));
    // An open footnote balloon hands over what was typed before the editors are flushed.
    // Before the window manager, whose flush writes the notes the draft joins.
    m_quit->addParticipant(m_jotBar.get());
    // Participants are added in the order their work must reach the disk: drafts from the jot bar
    // and the balloon, then the notes that take them in, then the stacks file.
    m_quit->addParticipant(&FootnotePopoverPresenter::shared());
    m_quit->addParticipant(&m_windowManager->room<NoteFlush>());
    // The stacks file is written after the notes, whichever way the program ends.
    if (FlushParticipant *stacksFile = AppStacks::stacksFileFlush(m_windowManager->stack()))
        m_quit->addParticipant(stacksFile);
    // One source serves both the tray menu and the window command keys, so the two act on the same
    // commands and state. It is owned here and must outlive both users.
    m_statusMenuSource =
        std::make_unique<WindowManagerMenuSource>(*m_windowManager, &activateApplication);
    m_statusMenu->setSource(m_statusMenuSource.get());
    m_windowKeys = std::make_unique<WindowCommandKeys>(*m_statusMenuSource);
    // Notes deleted elsewhere lose their windows when the program comes forward.
    connect(this, &AppDelegate::didBecomeActive, m_windowManager.get(),
            &NoteWindowManager::closeWindowsOfMissingNotes);
    connect(this, &AppDelegate::didBecomeActive, &m_windowManager->room<NoteVisibility>(),
            &NoteVisibility::resumeVisibleNotesOnActivation);
    // Leaving the front brings the disk up to date (the answer matters only when quitting),
    // then lets go of what the hidden notes hold.
    connect(this, &AppDelegate::willResignActive, m_windowManager.get(), [this] {
        m_windowManager->room<NoteFlush>().flushAllEditors(false);
        // After the flush, never before it: trimming releases what hidden notes hold, and an edit
        // not yet written could go with it.
        m_windowManager->room<NoteVisibility>().trimAfterResigningActive();
    });
    // Connected before start(), so the signal cannot be missed; the services put off by the launch
    // wait for it.
    connect(m_windowManager.get(), &NoteWindowManager::launchWindowsPainted, this,
            &AppDelegate::startDeferredServices);
    installCodeBlockSearch();
    // From here the manager may open windows and call its hooks, so the shell, the signals and the
    // quit participants must all be in place above this line.
    m_windowManager->start();
    MemoryReliefCaches::install();
    FullPictureThumbnailCache::shared().setAttachmentFolder(m_store->paths().attachments);
}

// Makes the jot bar and ties it to three partners: the room that routes its jots, the tour, which
// hears of each submitted jot, and the window manager. Called from startNotes once the manager and
// the tour exist.
void AppDelegate::createJotBar()
{
    m_jotBar = std::make_unique<JotBarPanelController>(
        *m_store, Scheduler::main(), ActiveDesktopWindow::system(), GlobalPressMonitor::system(),
        *m_hotKeys);
    m_jotBar->setWindowManager(&m_windowManager->room<JotRouting>());
    m_jotBar->setOnJotSubmitted([this] { m_tour->noteJotSubmitted(); });
    const QPointer<JotBarPanelController> bar(m_jotBar.get());
    // The tour can find the bar's panel, hide the bar if it is showing, and read which openers are
    // set. The bar is guarded, so a tour step that comes after it is gone gets a null panel. The
    // openers are read from the preferences at each call, so a change there shows at once.
    m_tour->setJotBar({[bar]() -> QWidget * { return bar ? bar->panel() : nullptr; },
                       [bar] {
                           if (bar && bar->isVisible())
                               bar->hide();
                       },
                       [this] { return JotOpeners::of(m_store->preferences()); }});
    m_windowManager->setJotBar(m_jotBar.get());
}

// The monitor is given functions that read the shortcuts, not their values, so a shortcut changed
// in the preferences counts from the next key without a new install. Commands are looked up
// through the window manager when a key arrives, so it must exist by then.
void AppDelegate::installLocalKeyMonitor()
{
    m_localKeys = new LocalKeyMonitor(this);
    m_localKeys->setNewNoteShortcut([this]() -> std::optional<CapturedShortcut> {
        return m_store->preferences().newNoteLocalShortcut;
    });
    // The monitor logs the key and brings the program forward itself.
    m_localKeys->setNewNoteCommand(
        [this] { m_windowManager->room<NewNotes>().performNewNoteCommand(false, false); });
    m_localKeys->setDictationToggle(
        [this] { m_windowManager->room<NoteDictation>().toggleDictation(); });
    // The jot keys reach a window of ours only where the desktop grants no global key.
    m_localKeys->setJotShortcut([this] { return m_store->preferences().jotShortcut; });
    // The bar is made in startNotes, so a key that comes while there is none is ignored.
    m_localKeys->setJotToggle([this] {
        if (m_jotBar)
            m_jotBar->toggle();
    });
}

// Gives up what marks this process as the running copy, then starts the next one. The order
// matters: with the listener or the lock still held, the new process could take itself for a
// second copy and hand over to this one.
void AppDelegate::startNewInstance()
{
    delete m_handoffServer; // closes the listener and removes its socket
    m_handoffServer = nullptr;
    m_instanceLock.reset();
    // Detached, so the new process does not end with this one. It gets no arguments, so requests
    // from this program's own command line are not repeated. A failed start is only logged, as the
    // lock and the listener are already given up.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        qCWarning(lcLifecycle) << "restart failed; start Mirvo again";
}

void AppDelegate::relaunchAfterQuit()
{
    // A refused quit keeps this program, so only an approved one starts the next: never two.
    if (m_quit->requestQuit(QuitSender::application()))
        startNewInstance();
}

// The way out after the data folder was replaced. Unlike relaunchAfterQuit it asks nobody and
// cannot be refused, and the quit participants are not run.
void AppDelegate::relaunch()
{
    startNewInstance();
    // A zero timer fires once control is back in the event loop, so the caller of relaunch()
    // finishes before the process ends.
    QTimer::singleShot(0, [] {
        // _Exit runs no destructors or exit handlers and need not write out stdio buffers, so
        // buffered output is pushed out first.
        std::fflush(nullptr);
        std::_Exit(0); // no quit path: it would write the data folder that was just replaced
    });
}

namespace {

bool isKeyWindow(const QWidget *window)
{
    // A note without an open window gives null here and counts as not active.
    return window && window->isActiveWindow();
}

} // namespace

// Called while neither the window manager nor Recently Deleted exists and before the store has
// started. The callbacks below therefore look those up when they run, and each has its own answer
// for when they are not there.
void AppDelegate::startSync()
{
    m_syncAccounts = std::make_unique<CloudAccountStore>(*m_defaults, *m_keychain);
    // The database asks for the account through a function instead of taking a copy, so a change
    // of account can reach it without a new database.
    m_syncDatabase = std::make_unique<CouchCloudDatabase>(
        [accounts = m_syncAccounts.get()] { return accounts->account(); });
    const QPointer<AppDelegate> self(this);
    SyncEngine::Services services;
    services.store = m_store.get();
    services.recordBreadcrumb = [self](const QString &event) {
        if (self && self->m_crashReporter)
            self->m_crashReporter->recordBreadcrumb(event);
    };
    services.defaults = m_defaults.get();
    services.scheduler = &Scheduler::main();
    services.database = m_syncDatabase.get();
    services.accounts = m_syncAccounts.get();
    services.keychain = m_keychain.get();
    services.authentication = m_authentication.get();
    // Before a backup every open editor is written; before the windows exist, the store alone.
    services.flushLiveEdits = [self] {
        // With the delegate gone nothing can be confirmed as written, so the answer is false.
        if (!self)
            return false;
        if (self->m_windowManager)
            return self->m_windowManager->room<NoteFlush>().flushAllEditors(false);
        return self->m_store->flushPendingSaves();
    };
    services.commitPendingEdits = [self](const QUuid &noteID) {
        // The opposite default to flushLiveEdits: without a window manager no editor can hold an
        // edit to this note, so there is nothing to commit and the answer is true.
        return !self || !self->m_windowManager ||
               self->m_windowManager->room<NoteFlush>().commitPendingEdits(noteID);
    };
    // Allows the welcome note to be retired only if it was never changed and is not the active
    // window. Any doubt, such as no manager, no such note or a failed commit, answers false and
    // keeps the note.
    services.mayRetireWelcomeNote = [self](const QUuid &noteID) {
        if (!self || !self->m_windowManager)
            return false;
        const std::optional<NoteRecord> note = self->m_store->noteByID(noteID);
        // The commit stands last in the chain, so a note already ruled out by an earlier test is
        // not written for nothing.
        if (!note || !WelcomeNote::isUntouchedWelcomeNote(*note) ||
            isKeyWindow(asWidget(self->m_windowManager->window(noteID))) ||
            !self->m_windowManager->room<NoteFlush>().commitPendingEdits(noteID))
            return false;
        // Read again because the commit may have changed the note. If a letter was typed but not
        // yet saved, the first record still looks untouched; the commit brings the letter into the
        // store, this second read finds it, and the note is kept.
        const std::optional<NoteRecord> fresh = self->m_store->noteByID(noteID);
        return fresh && WelcomeNote::isUntouchedWelcomeNote(*fresh);
    };
    // Moves a note into Recently Deleted with the given deletion time. While Recently Deleted does
    // not exist, as during the store's start, it returns an error, so the caller never takes the
    // note as kept when it was not.
    services.stageDeletedNote = [self](const NoteRecord &note,
                                       Date deletedAt) -> std::expected<void, QString> {
        if (!self || !self->m_recentlyDeleted)
            return std::unexpected(QStringLiteral("Recently Deleted is not available."));
        const auto kept = self->m_recentlyDeleted->moveIn(note, deletedAt);
        if (!kept)
            return std::unexpected(kept.error().describe());
        return {};
    };
    // Looks at every top-level window, not just the active one: focusWidget() also names the
    // widget that last had focus in a window behind, so a composition left open there still
    // counts. A window with no such widget counts as not composing.
    services.isComposingText = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
            const QWidget *focus = window->focusWidget();
            return focus && CompositionProbe::shared().isComposing(focus);
        });
    };
    m_syncEngine = std::make_unique<SyncEngine>(std::move(services));
    connect(m_syncEngine.get(), &SyncEngine::alertRequested, m_alerts, &AlertPresenter::present);
    m_store->setCloudSync(m_syncEngine.get());
    // A full sync is asked for whenever the program comes forward and, through the connection
    // below, whenever the tray menu is about to show.
    connect(this, &AppDelegate::didBecomeActive, m_syncEngine.get(), &SyncEngine::requestFullSync);
    if (m_statusMenu)
        connect(m_statusMenu->menu(), &QMenu::aboutToShow, m_syncEngine.get(),
                &SyncEngine::requestFullSync);
}
