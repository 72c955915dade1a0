#pragma once

#include <QtCore/QtGlobal>
#include <optional>

class QWindow;

// The window manager's virtual desktops: which one a window is on, and moving it to the one in
// view or onto every one. Where the window manager keeps no desktops (or off X11), every window
// counts as on the desktop in view and nothing moves.
class VirtualDesktops
{
public:
    virtual ~VirtualDesktops() = default;

    virtual bool isOnAllDesktops(const QWindow &window) const = 0;
    virtual bool isOnActiveDesktop(const QWindow &window) const = 0;
    // Asks the window manager to put the window on the desktop in view; it may take a moment.
    virtual void moveToActiveDesktop(QWindow &window) = 0;

    // Whether windows can be put on every desktop here at all. A desktop without any answers
    // false, and asking it to do so changes nothing.
    virtual bool isAvailable() const { return false; }
    // The desktop in view; none where the window manager names none.
    virtual std::optional<quint32> activeDesktop() const { return std::nullopt; }
    // Puts the window on every desktop, or back on the one in view only. A hidden window keeps
    // the wish for when it is shown; a shown one asks the window manager. False when unavailable.
    virtual bool setOnAllDesktops(QWindow & /*window*/, bool /*all*/) { return false; }

    // The desktop number that means "every desktop".
    static constexpr quint32 allDesktops = 0xFFFFFFFF;

    // The desktop's, through the EWMH hints.
    static VirtualDesktops &system();
};
