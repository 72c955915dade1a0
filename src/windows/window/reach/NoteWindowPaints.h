#pragma once

class NoteWindow;

// How often the note window has been painted, as paintCount: every pass of its widgets goes
// through the window itself. For code that checks the launch's paints and needs nothing more
// of the class.
int noteWindowPaintCount(const NoteWindow &window);
