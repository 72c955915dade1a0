#pragma once

class NoteWindow;

// How opaque the note window is drawn, 0 to 1, and the setter, as alphaValue and setAlphaValue
// (a new value is clamped and reported once), for code that fades a window and needs nothing
// more of the class.
double noteWindowAlpha(const NoteWindow &window);
void setNoteWindowAlpha(NoteWindow &window, double alpha);
