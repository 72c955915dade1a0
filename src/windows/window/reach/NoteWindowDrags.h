#pragma once

class NoteWindow;

// The user's moves and resizes of the note window, for code that needs nothing more of the
// class: whether the pointer's primary button is held as the window reads it (the system's
// pointer unless a test lent its own), and whether a drag paused the window's live work and
// the end of that pause (isPrimaryButtonHeld, hasIssuedDragPause, endDragPause).
bool isNoteWindowPrimaryButtonHeld(const NoteWindow &window);
bool noteWindowHasIssuedDragPause(const NoteWindow &window);
void endNoteWindowDragPause(NoteWindow &window);
// Whether the resize corner's gesture is under way (isHotspotResizing).
bool isNoteWindowHotspotResizing(const NoteWindow &window);
// While the user resizes the window its content holds still (isLiveResizePaused).
bool isNoteWindowLiveResizePaused(const NoteWindow &window);
// The window system carries the window: its place is followed until the button comes up, as
// followSystemMove.
void followNoteWindowSystemMove(NoteWindow &window);
