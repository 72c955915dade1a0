#pragma once

class NoteWindow;

// How many programmatic flights of its frame the note window is in (its
// programmaticFrameFlightDepth): while any is, its frames are not reported; the landing frame is
// recorded once the last ends. For code that needs nothing more of the class.
int noteWindowProgrammaticFrameFlightDepth(const NoteWindow &window);
