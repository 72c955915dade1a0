#pragma once

#include <QtCore/qobjectdefs.h>
#include <functional>

class NoteWindow;
class QObject;

// How opaque the note window is drawn, 0 to 1, and the setter, as alphaValue and setAlphaValue
// (a new value is clamped and reported once), for code that fades a window and needs nothing
// more of the class.
double noteWindowAlpha(const NoteWindow &window);
void setNoteWindowAlpha(NoteWindow &window, double alpha);
// Hands `changed` each new alpha of the window while `context` lives (its alphaValueChanged).
QMetaObject::Connection followNoteWindowAlpha(const NoteWindow &window, const QObject *context,
                                              std::function<void(double alpha)> changed);
