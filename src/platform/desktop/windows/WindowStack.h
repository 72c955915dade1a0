#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>

// One window of the desktop's stacking order as the window system reports it.
struct StackedWindow
{
    enum class Kind {
        Own,      // a window of this program that takes input
        Ignored,  // a window of this program that lets input through: look below it
        Desktop,  // the desktop picture and its icons
        Foreign,  // another program's window
    };

    // The native window id; for our own windows it equals QWindow::winId().
    quint64 id = 0;
    Kind kind = Kind::Foreign;
    // The window's own area (without decorations), in the design's screen space.
    Rect frame;
    // The window's opacity as it asks the compositor for it; 1 when it asks nothing.
    double opacity = 1;
    // 0 for ordinary windows; higher for what the window manager keeps above them (windows
    // kept above, docks, menus, tooltips, notifications).
    int layer = 0;

    bool operator==(const StackedWindow &) const = default;
};

// The shown windows of the desktop, topmost first, read at one moment. Asking it about many
// points costs one read of the window system.
class WindowStack
{
public:
    WindowStack() = default;
    explicit WindowStack(QList<StackedWindow> topmostFirst) : m_windows(std::move(topmostFirst)) {}

    const QList<StackedWindow> &windows() const { return m_windows; }
    // The windows whose frame contains the point, topmost first, at most `limit` of them.
    QList<StackedWindow> windowsAt(Point point, qsizetype limit = 12) const;

private:
    QList<StackedWindow> m_windows;
};
