#pragma once

#include <QtCore/qnamespace.h>

class MirvoTextView;

// Giving a note text view the keyboard, for code that needs nothing else of it: an object
// view hands the keyboard back to the text when its own editing ends.
void focusTextView(MirvoTextView &view, Qt::FocusReason reason);
