#pragma once

#include <QtCore/QtGlobal>
#include <optional>

// The desktop's active window (the one holding the keyboard), whose it is, and asking the window
// manager to make a window active, through the EWMH hints. Where there is no window manager
// that names its active window (Wayland, offscreen, a bare X server) every question answers
// none or unknown and nothing is activated, so a caller lends nothing it could not give back.
class ActiveDesktopWindow
{
public:
    enum class Owner {
        Unknown, // no window is active, it is gone, or it cannot be told
        ThisProgram,
        AnotherProgram,
    };

    virtual ~ActiveDesktopWindow() = default;

    virtual bool isAvailable() const = 0;
    // The native id of the active window; none when no window is active or when unavailable.
    virtual std::optional<quint64> activeWindow() const = 0;
    // Ours when it is one of this program's windows; another program's when it exists otherwise.
    virtual Owner ownerOf(quint64 window) const = 0;
    // Whether the window is still there: it may have closed since it was remembered.
    virtual bool exists(quint64 window) const = 0;
    // Asks the window manager to make the window active, as a pager would; the window manager
    // does it in its own time. False when the request could not be made.
    virtual bool activate(quint64 window) = 0;

    // The owner of the active window.
    Owner frontmost() const;

    // The desktop's, over xcb.
    static ActiveDesktopWindow &system();
};
