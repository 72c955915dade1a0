#pragma once

#include <QtCore/qglobal.h>

class FloatingObjectHost;
class MirvoTextView;
class QObject;
class QString;
class QTextEdit;
class QWidget;
class Scheduler;
struct TextRange;

// What a test does to a note text view as the user would, and what it reads of it, without the
// view's class: a test that holds only this rebuilds without it.

// A new note text view on the clock, with no parent yet: the widget it is added to owns it.
MirvoTextView &newTextView(Scheduler &scheduler);
// The view as the text edit it is: keys and clicks go to it, and it holds the document, the
// cursor and the viewport.
QTextEdit &textEditOf(MirvoTextView &view);
// The widget as a note text view, and the first one among the object's descendants; none for
// no widget or another kind.
MirvoTextView *asTextView(QWidget *widget);
MirvoTextView *textViewIn(const QObject &root);
// The text as the view gives it, its length, and the selection, set as the user sets it.
QString textOf(const MirvoTextView &view);
qsizetype textLengthOf(const MirvoTextView &view);
TextRange selectionOf(const MirvoTextView &view);
void selectText(MirvoTextView &view, const TextRange &range);
// The uptime the view's scroll guard compares with.
double systemUptimeOf(const MirvoTextView &view);
// The floating objects of the note the view shows.
FloatingObjectHost &objectHostOf(const MirvoTextView &view);
