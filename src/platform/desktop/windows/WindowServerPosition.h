#pragma once

class QWindow;

// Where the X server has a top-level window now. A window manager moving a window
// interactively may tell the program only once the move ends (openbox does); until then Qt
// keeps the old place.
namespace WindowServerPosition {

enum class Agreement {
    NoServer,  // no X server, or no native window
    NoAnswer,  // the server could not answer
    Agrees,    // the server has the window at the place and size Qt thinks it has
    QtWasTold, // it had it elsewhere, or at another size
};

// When the server has the window elsewhere or at another size than Qt thinks, Qt is told of the
// server's place and size as the window manager would tell it, and the window gets its move or
// resize event. Qt's own moves show at once, before the window manager has carried them out.
Agreement sync(QWindow &window);

// Shown but not yet exposed: the window manager is still taking the window in, and may report
// passing places meanwhile (openbox reports the frame it has just made, at 0, 0, before it puts
// the frame where the window asked to be). No one has moved such a window.
bool isBeingMapped(const QWindow &window);

} // namespace WindowServerPosition
