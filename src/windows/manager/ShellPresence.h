#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QObject>

class JotDoubleTapMonitor;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class TaskbarPresence;
struct NoteWindowRoomContext;

// How the program shows on the desktop beyond its notes: the global shortcuts and the double
// taps that open the jot bar and the fan, the tray icon, the program's icon in the note colour
// and whether its windows show in the taskbar, and the dark mode following the desktop's
// palette. Each apply is idempotent. Main thread only.
class ShellPresence : public QObject
{
    Q_OBJECT

public:
    explicit ShellPresence(const NoteWindowRoomContext &context);

    static constexpr int darkModeTransitionMs = 700;

    void applyShortcutPreferences();
    void applyMenuBarPresence();
    void syncDarkModeWithSystem();
    void setDarkMode(bool dark);
    // The program's icon in the chosen note colour, and whether the ordinary windows show in
    // the taskbar.
    void applyDockIconVisibility();
    void refreshDockIcon();
    // From here on the desktop's palette changes are followed, a turn later each.
    void followDesktopPalette();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The global shortcut's action: only with a target screen showing enough notes to make a
    // stack.
    void stackVisibleNotesFromShortcut();

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    // Made on the first apply of the app icon switch.
    TaskbarPresence *m_taskbarPresence = nullptr;
    JotDoubleTapMonitor *m_modifierDoubleTapMonitor;
    // Opens the jot bar; watches nothing while its modifier is the fan's.
    JotDoubleTapMonitor *m_jotDoubleTapMonitor;
};
