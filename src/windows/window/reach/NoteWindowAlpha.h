#pragma once

class NoteWindow;

// Sets how opaque the note window is drawn, 0 to 1, as setAlphaValue does (a new value is
// clamped and reported once), for code that fades a window and needs nothing more of the class.
void setNoteWindowAlpha(NoteWindow &window, double alpha);
