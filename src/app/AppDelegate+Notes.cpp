#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/ApplicationActivation.h"
#include "app/GlobalShortcutManager.h"
#include "app/LocalKeyMonitor.h"
#include "app/MenuBarMenuController.h"
#include "app/QuitController.h"
#include "app/StatusItem.h"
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

#include <QtGui/QGuiApplication>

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
    shell.setMenuBarVisibility = [this](bool visible) {
        m_statusItem->setVisible(visible);
    };
    shell.applyMenuBarIcon = [this](MenuBarIcon icon) {
        m_statusItem->applyIcon(icon);
    };
    shell.globalShortcuts = m_globalShortcuts.get();
    shell.setLaunchAtLogin = [](bool enabled) {
        LaunchAtLogin::forCurrentUser().setEnabled(enabled);
    };
    m_windowManager = std::make_unique<NoteWindowManager>(*m_store, Scheduler::main(), *m_defaults,
                                                          std::move(shell));
    connect(m_windowManager.get(), &NoteWindowManager::alertRequested, m_alerts,
            &AlertPresenter::present);
    m_quit->addParticipant(m_windowManager.get());
    m_statusMenuSource =
        std::make_unique<WindowManagerMenuSource>(*m_windowManager, &activateApplication);
    m_statusMenu->setSource(m_statusMenuSource.get());
    // Notes deleted elsewhere lose their windows when the program comes forward.
    connect(this, &AppDelegate::didBecomeActive, m_windowManager.get(),
            &NoteWindowManager::closeWindowsOfMissingNotes);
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
    m_localKeys->setNewNoteCommand([this] {
        const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        qCInfo(lcNewNote).noquote()
            << QStringLiteral("monitor: Cmd+N delivered (app active=%1)").arg(active ? 1 : 0);
        activateApplication();
        m_windowManager->performNewNoteCommand(false, false);
    });
}
