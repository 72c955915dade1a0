#pragma once

class NoteWindow;

// A surfaced note's window floats above every window, on every desktop and over full-screen
// ones as the window manager allows; its other desktop flags are kept.
namespace SurfacedWindowLevel {

void lift(NoteWindow &window);

} // namespace SurfacedWindowLevel
