#pragma once

class NoteWindow;
class QWidget;

// The note's text view, built if it waits for the window to be seen; none for no window, or
// while the note shows no editor. For code that needs nothing else of the window.
QWidget *noteWindowTextView(const NoteWindow *window);
