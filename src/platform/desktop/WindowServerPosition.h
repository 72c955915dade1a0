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

} // namespace WindowServerPosition
