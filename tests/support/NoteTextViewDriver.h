#pragma once

class FloatingObjectHost;
class MirvoTextView;
class QObject;
class QSizeF;
class QTextEdit;
class QWidget;
class Scheduler;

// A note text view as a test makes, finds and works it without the view's class: a test that
// holds only this and the view's short headers (editor/textview/reach/) rebuilds without it.

// A new note text view on the clock, with no parent yet: the widget it is added to owns it.
MirvoTextView &newTextView(Scheduler &scheduler);
// The view as the text edit it is: keys and clicks go to it, and it holds the document, the
// cursor and the viewport.
QTextEdit &textEditOf(MirvoTextView &view);
const QTextEdit &textEditOf(const MirvoTextView &view);
// The widget as a note text view, and the first one among the object's descendants; none for
// no widget or another kind.
MirvoTextView *asTextView(QWidget *widget);
MirvoTextView *textViewIn(const QObject &root);
// The floating objects of the note the view shows.
FloatingObjectHost &objectHostOf(const MirvoTextView &view);
// The space between the view's edges and its text, which layout widths leave out.
QSizeF textInsetOf(const MirvoTextView &view);
// The width object frames are laid out against.
double layoutWidthOf(const MirvoTextView &view);
