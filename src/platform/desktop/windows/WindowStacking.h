#pragma once

#include <QtCore/QtGlobal>

class QWindow;

// Stacking one top-level window right above or below another, which Qt cannot ask for, and
// the native id the window system knows a window by.
class WindowStacking
{
public:
    virtual ~WindowStacking() = default;

    // Whether this window system lets us order windows at all.
    virtual bool isAvailable() const = 0;
    // False when the window system refused or either window has no native window yet. Where
    // ordering is unavailable there is nothing to ask for, and the answer is true.
    virtual bool restack(QWindow &window, QWindow &anchor, bool above) = 0;
    // The native id once the window has a native window, else 0.
    virtual quint64 windowNumber(const QWindow &window) const = 0;

    // Over xcb: the window manager's restack message where it takes one, else a sibling
    // configure checked by the server.
    static WindowStacking &system();
};
