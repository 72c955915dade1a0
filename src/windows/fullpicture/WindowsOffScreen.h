#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>
#include <chrono>

class WindowStackProbe;

// A window manager takes a hidden window's frame off the screen in its own time, and until then
// the window's last picture stays there. What reads the screen right after hiding windows waits
// for that first: until the probe lists none of the windows (native ids), `limit` at most.
namespace WindowsOffScreen {

void await(const WindowStackProbe &probe, const QList<quint64> &windowIDs,
           std::chrono::milliseconds limit);

} // namespace WindowsOffScreen
