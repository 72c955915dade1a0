#pragma once

class MirvoTextView;
class QObject;
class QWidget;

// Finding a note's text view among widgets without its class.

// The widget as a note's text view; none for any other widget.
MirvoTextView *asNoteTextView(QWidget *widget);
const MirvoTextView *asNoteTextView(const QWidget *widget);
// The first note text view among the object's descendants, as a widget; none without one.
QWidget *findNoteTextView(const QObject &root);
