#pragma once

#include <QtCore/QObject>
#include <optional>

class QWindow;

// Tells when the desktop in view changes, and whether a window shows on it: a window on that
// desktop, or a sticky one, which joins every desktop. Where the window manager keeps no
// desktops it is unavailable, never signals, and every window counts as showing.
class WorkspaceMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // The desktop in view; none when unavailable or unnamed.
    virtual std::optional<quint32> currentDesktop() const = 0;
    virtual bool showsOnCurrentDesktop(const QWindow &window) const = 0;

    // Watches the root window's _NET_CURRENT_DESKTOP through the application's X11 connection;
    // made on first use on the main thread.
    static WorkspaceMonitor &system();

Q_SIGNALS:
    void currentDesktopChanged();
};
