#pragma once

class NoteWindow;

// Marks the note window as surfaced by a due reminder, with fullscreen bits of its own (the
// window's reminderSurfacingActive), for code that needs nothing more of the class.
void setNoteWindowReminderSurfacing(NoteWindow &window, bool surfacing);
