#pragma once

class QWindow;

// Stacking one top-level window right above or below another, which Qt cannot ask for.
namespace WindowStacking {

// False when the window system refused or a window has no native window yet. Where windows
// have no stacking to ask for (no X11), there is nothing to do and the answer is true.
bool restack(QWindow &window, QWindow &sibling, bool above);

} // namespace WindowStacking
