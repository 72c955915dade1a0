#pragma once

class NoteWindow;
class QWidget;

// Moves the keyboard focus in the note window to `responder`, or to the window itself when
// null, as makeFirstResponder does; false when it could not. For code that needs nothing more
// of the class.
bool makeNoteWindowFirstResponder(NoteWindow &window, QWidget *responder);
// Whether the window keeps its editor blurred when next activated (the window itself took the
// keyboard from it), and its setter.
bool noteWindowKeepsEditorBlurred(const NoteWindow &window);
void setNoteWindowKeepsEditorBlurred(NoteWindow &window, bool keeps);
