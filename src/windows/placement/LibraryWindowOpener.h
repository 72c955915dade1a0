#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QObject>
#include <functional>

class NoteWindowRegistry;
class QWidget;
class Scheduler;
struct NoteWindowRoomContext;
struct ScreenInfo;

// The library window on the desktop in view: an existing one comes forward on this desktop
// (onto the pointer's display when it was hidden); otherwise `openWindow` makes it and, one
// turn later, it is moved to that display. After a display change the library and preferences
// windows that lost their screen are put on the nearest one. Main thread only.
class LibraryWindowOpener : public QObject
{
    Q_OBJECT

public:
    explicit LibraryWindowOpener(const NoteWindowRoomContext &context);

    void showLibraryWindow(const std::function<void()> &openWindow);
    void recoverAuxiliaryWindows();

private:
    void placeLibraryWindowAfterOpening(const ScreenInfo &screen);
    void moveWindowOntoScreen(QWidget &window, const ScreenInfo &screen);

    NoteWindowRegistry &m_windows;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
};
