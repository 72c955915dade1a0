#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "model/appearance/EditorFormattingStore.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <chrono>

void NoteWindowManager::resetApp()
{
    // Nothing local may reach the cloud while it is emptied.
    if (CloudSyncLink *sync = m_store.cloudSync())
        sync->stop();
    if (onboardingTour().isActive())
        onboardingTour().stop();

    // Over a copy: a closing panel leaves the registry.
    for (const QUuid &noteID : contextPopovers.keys())
        closeContextPopover(noteID, /*force=*/true, /*animated=*/false);
    room<ReminderPanels>().dropAllReminderPanels();

    // The editors' unsaved edits belonged to the notes being discarded: a lease left behind
    // would make the relaunch's quit refuse, leaving a program without windows.
    EditorPersistenceSafety::shared().dropAll();
    QList<QPointer<QWidget>> windows;
    for (const QUuid &noteID : m_windows.keys())
        windows.append(asWidget(window(noteID)));
    m_windows.clear();
    m_windowOrder.clear();
    for (const QPointer<QWidget> &noteWindow : windows)
        if (noteWindow) {
            orderOutNoteWindow(*asNoteWindow(noteWindow));
            noteWindow->deleteLater();
        }
    Q_EMIT windowsChanged();

    EditorFormattingStore::shared().clear();
    room<LastViewedNote>().forgetLastViewed();
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isWindow() && NotesForPreferences::isPreferencesWindow(*widget))
            widget->close();

    m_store.resetAllLocalData();
    // After the default record, so a new launch is a first run whatever the defaults say.
    const auto setFlag = [this](bool AppPreferences::*flag) {
        AppPreferences preferences = m_store.preferences();
        preferences.*flag = false;
        m_store.setPreferences(std::move(preferences));
    };
    setFlag(&AppPreferences::hasShownWelcomeNote);
    setFlag(&AppPreferences::hasChosenDefaultTheme);
    setFlag(&AppPreferences::hasSeenOnboarding);
    setFlag(&AppPreferences::hasSeenSyncPrompt);
    m_store.flushPendingSaves();
    room<ShellPresence>().applyDockIconVisibility();
    room<ShellPresence>().applyShortcutPreferences();

    m_scheduler.schedule(std::chrono::milliseconds(relaunchDelayMs), this, [this] {
        if (shellFamilies().files.relaunch)
            shellFamilies().files.relaunch(ShellFiles::RelaunchPath::ThroughQuit);
    });
}
