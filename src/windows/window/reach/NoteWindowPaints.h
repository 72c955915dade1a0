#pragma once

#include <QtCore/qobjectdefs.h>
#include <functional>

class NoteWindow;
class QObject;

// How often the note window has been painted, as paintCount: every pass of its widgets goes
// through the window itself. For code that checks the launch's paints and needs nothing more
// of the class.
int noteWindowPaintCount(const NoteWindow &window);
// Runs `painted` once the window's first paint has been drawn, while `context` lives (its
// firstPainted).
QMetaObject::Connection followNoteWindowFirstPaint(const NoteWindow &window, const QObject *context,
                                                   std::function<void()> painted);
