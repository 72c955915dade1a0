#pragma once

#include "platform/desktop/windows/WindowStack.h"

#include <optional>

// Reads the desktop's stacking order and window geometry from the window manager, or from the
// X server's window tree where no window manager keeps the order. Where it cannot (Wayland,
// offscreen) it answers none, and callers count every point as unoccluded.
class WindowStackProbe
{
public:
    virtual ~WindowStackProbe() = default;

    virtual bool isAvailable() const = 0;
    // The shown windows, topmost first; none when unavailable.
    virtual std::optional<WindowStack> read() const = 0;

    // From _NET_CLIENT_LIST_STACKING over xcb, else the root window's children.
    static WindowStackProbe &system();
};
