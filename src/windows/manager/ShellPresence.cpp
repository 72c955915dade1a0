/*
 * Applies the stored preferences to what lies outside the notes: launch at login, global
 * shortcuts, double taps, tray icon and dark mode. applyShortcutPreferences hands over all the
 * bindings in one call, so a changed shortcut takes effect when it is run again. A change of the
 * desktop's palette travels from eventFilter through the scheduler to syncDarkModeWithSystem,
 * which writes to the store through setDarkMode and then refreshes the icon. No palette event
 * takes that path until followDesktopPalette has installed the filter.
 */
#include "windows/manager/ShellPresence.h"

#include "model/preferences/AppPreferences.h"
#include "model/preferences/JotOpeners.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/DesktopAppearance.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/JotDoubleTapMonitor.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/notes/NewNotes.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/FullPictureShortcut.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/JotBarControl.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/AppearanceCrossfade.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>

namespace {

enum HotKeyID : quint32 {
    newNoteHotKey = 1,
    peekNoteHotKey = 4,
    fullPictureHotKey = 6,
    stackNotesHotKey = 8,
    jotBarHotKey = 9
};

// An unset shortcut becomes nullopt, so its binding stays in the list with its id and title but
// carries no key.
std::optional<CapturedShortcut> bound(const CapturedShortcut &shortcut)
{
    return shortcut.isEmpty() ? std::nullopt : std::optional(shortcut);
}

// The display's own tracker wins when one is supplied; the system-wide one is the fallback.
ActiveDesktopWindow &desktopActiveWindow(const ShellDisplay &display)
{
    return display.activeDesktopWindow ? *display.activeDesktopWindow
                                       : ActiveDesktopWindow::system();
}

} // namespace

// Both monitors are built from m_shell, so that member has to stay declared ahead of them in the
// header: members are initialised in declaration order. Only the jot monitor is given tapHold.
ShellPresence::ShellPresence(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell),
      m_modifierDoubleTapMonitor(new JotDoubleTapMonitor(this, &GlobalPressMonitor::system(),
                                                         &desktopActiveWindow(m_shell.display))),
      m_jotDoubleTapMonitor(new JotDoubleTapMonitor(this, &GlobalPressMonitor::system(),
                                                    &desktopActiveWindow(m_shell.display),
                                                    m_shell.application.tapHold))
{}

void ShellPresence::applyShortcutPreferences()
{
    const AppPreferences &preferences = m_store.preferences();
    if (m_shell.application.setLaunchAtLogin)
        m_shell.application.setLaunchAtLogin(preferences.launchAtLogin);
    // The actions below are stored and run long after this call returns. The guarded pointer turns
    // null when this object is destroyed, and a late key press then does nothing.
    const QPointer<ShellPresence> self(this);
    const CapturedShortcut &fullPicture = preferences.fullPictureShortcut;
    if (m_shell.application.globalShortcuts) {
        QList<GlobalShortcutBinding> bindings;
        // First, so that a key the user gave one of the Shortcuts tab's rows wins over it.
        bindings.append({jotBarHotKey, bound(preferences.jotShortcut),
                         [self](GlobalShortcutInvocation) {
                             // Null covers two cases at once: this object is gone, or there is no
                             // jot bar at the moment.
                             if (JotBarControl *jotBar = self ? self->m_windows.jotBar() : nullptr)
                                 jotBar->toggle();
                         },
                         false, false, tr("Jot Bar")});
        bindings.append({newNoteHotKey, bound(preferences.newNoteGlobalShortcut),
                         [self](GlobalShortcutInvocation) {
                             if (self)
                                 self->m_windows.room<NewNotes>().performNewNoteCommand(true, true);
                         },
                         true, false, tr("New Note (Global)")});
        bindings.append({peekNoteHotKey, bound(preferences.peekNoteShortcut),
                         [self](GlobalShortcutInvocation invocation) {
                             if (self)
                                 self->m_windows.room<PeekShortcut>().handlePeekCommand(invocation);
                         },
                         isLegacyFullscreenPeekActivation(), true, tr("Peek Note")});
        // A shortcut that counts as app-local is listed here without a key, because
        // installAppLocalFullPictureMonitor below receives the same shortcut and serves it inside
        // the program. Binding it here too would give one press two handlers.
        bindings.append(
            {fullPictureHotKey,
             isAppLocalFullPictureShortcut(fullPicture) ? std::nullopt : bound(fullPicture),
             [self](GlobalShortcutInvocation) {
                 if (self)
                     self->m_windows.room<FullPictureHost>().toggleFullPictureFromShortcut();
             },
             false, false, tr("Fan")});
        bindings.append({stackNotesHotKey, bound(preferences.stackNotesShortcut),
                         [self](GlobalShortcutInvocation) {
                             if (self)
                                 self->stackVisibleNotesFromShortcut();
                         },
                         false, false, tr("Stack Notes")});
        // Goes out as one list whose order matters, the jot bar being first; the signal after it
        // tells listeners that this round of registration has been made.
        m_shell.application.globalShortcuts->registerBindings(bindings);
        Q_EMIT m_windows.room<NotesForPreferences>().globalShortcutsRegistered();
    }
    // Outside the condition above, so the app-local monitor and both double taps are set up even
    // when the shell offers no global shortcuts.
    m_windows.room<FullPictureHost>().installAppLocalFullPictureMonitor(fullPicture);
    m_modifierDoubleTapMonitor->start(preferences.fanDoubleTapModifier, [self] {
        if (self)
            self->m_windows.room<FullPictureHost>().toggleFullPictureFromShortcut();
    });
    // The modifier comes from JotOpeners rather than straight from a preference, as the choice
    // also depends on which modifier the fan has taken.
    m_jotDoubleTapMonitor->start(JotOpeners::of(preferences).doubleTap, [self] {
        if (JotBarControl *jotBar = self ? self->m_windows.jotBar() : nullptr)
            jotBar->toggle();
    });
}

void ShellPresence::applyMenuBarPresence()
{
    // Both shell callbacks are optional; calling an empty std::function would throw, hence the
    // checks.
    if (m_shell.application.setMenuBarVisibility)
        m_shell.application.setMenuBarVisibility(true);
    if (m_shell.application.applyMenuBarIcon)
        m_shell.application.applyMenuBarIcon(m_store.preferences().menuBarIcon);
}

// Does nothing when the theme does not follow the system or the stored mode already matches, so
// repeated palette events start no second fade. With a dark desktop and a light preference, the
// open windows fade over 700 ms and the preference becomes dark.
void ShellPresence::syncDarkModeWithSystem()
{
    if (!m_store.preferences().themeFollowsSystem)
        return;
    const bool systemIsDark = DesktopAppearance::isDark();
    if (m_store.preferences().isDarkMode == systemIsDark)
        return;
    QList<QWidget *> noteWindows;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (NoteWindow *noteWindow = m_windows.window(noteID))
            noteWindows.append(noteWindow);
    }
    // Has to come before setDarkMode, while the windows still show the old appearance to fade
    // from.
    crossfadeAppearance(noteWindows, darkModeTransitionMs);
    setDarkMode(systemIsDark);
    // The icon's artwork depends on dark mode, and setDarkMode itself does not touch the icon.
    refreshDockIcon();
}

// Works on a copy and writes it back only if the flag differs, so setting the current mode causes
// no store write.
void ShellPresence::setDarkMode(bool dark)
{
    AppPreferences preferences = m_store.preferences();
    if (assignIfChanged(preferences.isDarkMode, dark))
        m_store.setPreferences(std::move(preferences));
}

void ShellPresence::followDesktopPalette()
{
    // Needs the application object to exist already. Qt drops the filter by itself when this
    // object is destroyed.
    qGuiApp->installEventFilter(this);
}

bool ShellPresence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) {
        QPointer<ShellPresence> self(this);
        // A filter runs before the application object handles the event, so the comparison is put
        // off until delivery is over.
        m_scheduler.post(this, [self] {
            if (self)
                self->syncDarkModeWithSystem();
        });
    }
    // The event is not consumed: the base class returns false and it goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

void ShellPresence::stackVisibleNotesFromShortcut()
{
    if (m_windows.room<ScreenArrangement>().canStackVisibleNotes())
        m_windows.room<ScreenArrangement>().stackVisibleNotes();
}
