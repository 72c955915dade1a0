#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/ApplicationActivation.h"
#include "app/GlobalShortcutManager.h"
#include "app/LocalKeyMonitor.h"
#include "app/MenuBarMenuController.h"
#include "app/QuitController.h"
#include "app/StatusItem.h"
#include "app/WindowCommandKeys.h"
#include "app/WindowManagerMenuSource.h"
#include "editor/TextColorPanel.h"
#include "model/appearance/NoteFontRegistry.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Logging.h"
#include "platform/desktop/LaunchAtLogin.h"
#include "platform/security/SecretServiceKeychain.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "store/deleted/RecentlyDeletedStoreLink.h"
#include "windows/NoteWindowManager.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

void AppDelegate::startNotes()
{
    m_keychain = std::make_unique<SecretServiceKeychain>();
    m_crypto = std::make_unique<NoteCrypto>(*m_keychain);

    StoreEnvironment environment;
    environment.dataFolder = m_folders.data;
    environment.userDefaults = m_defaults.get();
    environment.scheduler = &Scheduler::main();
    environment.crypto = m_crypto.get();
    // The store reads Recently Deleted's attachment references while it starts, before
    // Recently Deleted itself can exist.
    m_recentlyDeletedLink = std::make_unique<RecentlyDeletedStoreLink>();
    environment.recentlyDeleted = m_recentlyDeletedLink.get();
    m_store = std::make_unique<NoteStore>(std::move(environment));
    connect(m_store.get(), &NoteStore::alertRequested, m_alerts, &AlertPresenter::present);
    connect(&NoteFontRegistry::shared(), &NoteFontRegistry::alertRequested, m_alerts,
            &AlertPresenter::present);
    m_store->start();
    m_recentlyDeleted = std::make_unique<RecentlyDeletedStore>(*m_store, Scheduler::main());
    m_recentlyDeletedLink->attach(m_recentlyDeleted.get());
    connect(this, &AppDelegate::didBecomeActive, m_recentlyDeleted.get(),
            &RecentlyDeletedStore::applicationDidBecomeActive);
    TextColorPanel::setStore(m_store.get());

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
    shell.setLaunchAtLogin = [](bool enabled) {
        LaunchAtLogin::forCurrentUser().setEnabled(enabled);
    };
    shell.chooseExportDestination = [](const QString &proposedName) -> std::optional<QString> {
        const QString chosen = QFileDialog::getSaveFileName(
            nullptr, QCoreApplication::translate("AppDelegate", "Export Mirvo Data"),
            QDir::home().filePath(proposedName),
            QCoreApplication::translate("AppDelegate", "Zip archives (*.zip)"));
        return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    };
    shell.beep = &QApplication::beep;
    // File managers differ in how they select a file; opening its folder works everywhere.
    shell.revealFile = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    };
    m_windowManager = std::make_unique<NoteWindowManager>(*m_store, Scheduler::main(), *m_defaults,
                                                          std::move(shell));
    connect(m_windowManager.get(), &NoteWindowManager::alertRequested, m_alerts,
            &AlertPresenter::present);
    m_quit->addParticipant(m_windowManager.get());
    m_statusMenuSource =
        std::make_unique<WindowManagerMenuSource>(*m_windowManager, &activateApplication);
    m_statusMenu->setSource(m_statusMenuSource.get());
    m_windowKeys = std::make_unique<WindowCommandKeys>(*m_statusMenuSource);
    // Notes deleted elsewhere lose their windows when the program comes forward.
    connect(this, &AppDelegate::didBecomeActive, m_windowManager.get(),
            &NoteWindowManager::closeWindowsOfMissingNotes);
    // Leaving the front brings the disk up to date; the answer matters only when quitting.
    connect(this, &AppDelegate::willResignActive, m_windowManager.get(),
            [this] { m_windowManager->flushAllEditors(false); });
    m_windowManager->start();
    m_recentlyDeleted->startExpiry();
    startCountdowns();
}

void AppDelegate::installLocalKeyMonitor()
{
    m_localKeys = new LocalKeyMonitor(this);
    m_localKeys->setNewNoteShortcut([this]() -> std::optional<CapturedShortcut> {
        return m_store->preferences().newNoteLocalShortcut;
    });
    // The monitor logs the key and brings the program forward itself.
    m_localKeys->setNewNoteCommand(
        [this] { m_windowManager->performNewNoteCommand(false, false); });
}
