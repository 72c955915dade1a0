#pragma once

class NoteWindow;

// Whether the note window is surfaced by a due reminder, with fullscreen bits of its own (the
// window's reminderSurfacingActive), and its setter, for code that needs nothing more of the
// class.
bool isNoteWindowReminderSurfacing(const NoteWindow &window);
void setNoteWindowReminderSurfacing(NoteWindow &window, bool surfacing);
