#pragma once

class QRegion;
class QWindow;

// Which part of a window takes pointer input: clicks and hovers outside the region fall through
// to whatever lies below, while the window still paints all of itself. Over X11 this is the
// window's input shape (the Shape extension); the region is in the window's device-independent
// coordinates and is widened to whole native pixels.
//
// The shape belongs to the native window: set it again after the window moves to a screen of
// another scale or its native window is made anew.
namespace WindowInputRegion {

// Only the region takes input; an empty region lets every click through. Makes the native
// window if it has none yet. False where input shapes are unavailable (no X11, no Shape
// extension, or the server refused): then nothing changes and the whole window takes input.
bool set(QWindow &window, const QRegion &region);
// The whole window takes input again. False where input shapes are unavailable.
bool clear(QWindow &window);

} // namespace WindowInputRegion
