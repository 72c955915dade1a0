#pragma once

class NoteWindow;

// Whether the pointer's primary button is held, as the note window reads it (the system's
// pointer unless a test lent its own), for code that needs nothing more of the class.
bool isNoteWindowPrimaryButtonHeld(const NoteWindow &window);
