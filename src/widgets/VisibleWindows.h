#pragma once

#include <QtCore/QList>

class QWidget;
class VirtualDesktops;
class WindowStackProbe;

// This program's shown windows on the desktop in view, front first. Where the window manager
// reports its stacking order, the order and what counts as on screen are its own: a window it
// does not list as mapped (on another desktop, minimised, not yet shown) is left out. Elsewhere
// the windows come in the order they last came forward, newest first, as `follow` records it.
namespace VisibleWindows {

QList<QWidget *> frontToBack();
QList<QWidget *> frontToBack(const WindowStackProbe &probe, const VirtualDesktops &desktops);

// From the first call on, every top-level window that is shown or raised is recorded as the
// front one. Windows that exist before it count as behind every recorded one.
void follow();

} // namespace VisibleWindows
