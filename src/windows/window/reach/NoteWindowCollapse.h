#pragma once

class NoteWindow;
struct Rect;

// How long the window takes to collapse to its title band or open from it.
inline constexpr double noteWindowCollapseAnimationSeconds = 0.34;

// Whether the note window shows only its title band, and the opening of a collapsed window to
// its expanded frame before it joins a stack (expandForStacking: the frame it then has), for
// code that needs nothing more of the class.
bool isNoteWindowCollapsed(const NoteWindow &window);
// Marks the window collapsed or not, leaving its frame alone.
void setNoteWindowCollapsed(NoteWindow &window, bool collapsed);
// Collapses to the title band and back, as toggleCollapsed: false when the window declined.
bool toggleNoteWindowCollapsed(NoteWindow &window, bool fromClick);
// While the window animates to or from its title band, its frames are not the note's.
bool isNoteWindowCollapseAnimationInFlight(const NoteWindow &window);
void setNoteWindowCollapseAnimationInFlight(NoteWindow &window, bool inFlight);
Rect expandNoteWindowForStacking(NoteWindow &window);
// While set, the rest of the double click that collapsed or expanded the window is not a new
// press on its chrome (chromeClicksSuppressed).
bool noteWindowChromeClicksSuppressed(const NoteWindow &window);
