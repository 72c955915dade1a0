#pragma once

class NoteWindow;

// Whether a due reminder surfaces the note window with fullscreen bits of its own (the window's
// reminderSurfacingActive), for code that surfaces a window and needs nothing more of the class.
bool isNoteWindowReminderSurfacing(const NoteWindow &window);
void setNoteWindowReminderSurfacing(NoteWindow &window, bool surfacing);
