#pragma once

class QWindow;

// The window manager's virtual desktops: which one a window is on, and moving it to the one in
// view. Where the window manager keeps no desktops (or off X11), every window counts as on the
// desktop in view and nothing moves.
class VirtualDesktops
{
public:
    virtual ~VirtualDesktops() = default;

    virtual bool isOnAllDesktops(const QWindow &window) const = 0;
    virtual bool isOnActiveDesktop(const QWindow &window) const = 0;
    // Asks the window manager to put the window on the desktop in view; it may take a moment.
    virtual void moveToActiveDesktop(QWindow &window) = 0;

    // The desktop's, through the EWMH hints.
    static VirtualDesktops &system();
};
