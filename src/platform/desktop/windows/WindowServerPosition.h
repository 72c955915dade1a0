#pragma once

class QWindow;

// Where the X server has a top-level window now. A window manager moving a window
// interactively may tell the program only once the move ends (openbox does); until then Qt
// keeps the old place.
namespace WindowServerPosition {

// When the server has the window elsewhere than Qt thinks, Qt is told of the new place as the
// window manager would tell it, and the window gets its move event. False where there is no X
// server, no native window, or the server could not answer; true otherwise.
bool sync(QWindow &window);

// Whether the server has the window at the place and size Qt thinks it has: Qt's own moves show
// at once, before the window manager has carried them out. True where there is no X server or
// no native window.
bool agrees(const QWindow &window);

// Shown but not yet exposed: the window manager is still taking the window in, and may report
// passing places meanwhile (openbox reports the frame it has just made, at 0, 0, before it puts
// the frame where the window asked to be). No one has moved such a window.
bool isBeingMapped(const QWindow &window);

} // namespace WindowServerPosition
