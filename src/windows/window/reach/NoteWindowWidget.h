#pragma once

class NoteWindow;
class QWidget;

// The note window as the widget it is, for code that shows, measures, watches or parents to it,
// or reaches its parts (`NoteWindowHost::of`, `NoteFlightWindow::of`), and needs nothing more of
// the class: such code includes this instead of the window's whole header.
QWidget *asWidget(NoteWindow *window);
const QWidget *asWidget(const NoteWindow *window);
// The widget as the note window it is; none when it is not one.
NoteWindow *asNoteWindow(QWidget *widget);
const NoteWindow *asNoteWindow(const QWidget *widget);
