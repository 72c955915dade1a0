#pragma once

class NoteWindow;
struct Rect;

// Where the note window stands, in the design's screen space, and the setter (the window's
// frame and setFrame: every frame is sanitised first), for code that places or measures a
// window and needs nothing more of the class.
Rect noteWindowFrame(const NoteWindow &window);
void setNoteWindowFrame(NoteWindow &window, const Rect &frame);
// The frame the window would take for `proposed`, as sanitizeFrame answers.
Rect sanitizedNoteWindowFrame(const NoteWindow &window, const Rect &proposed);
