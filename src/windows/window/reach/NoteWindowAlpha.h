#pragma once

class NoteWindow;

// How opaque the note window is drawn, 0 to 1, as the window's alphaValue and setAlphaValue
// answer (a new value is clamped and reported once), for code that fades or reads a window's
// fade and needs nothing more of the class.
double noteWindowAlpha(const NoteWindow &window);
void setNoteWindowAlpha(NoteWindow &window, double alpha);
