#pragma once

#include <QtCore/qglobal.h>

class MirvoTextView;
class QString;
struct TextRange;

// A note text view's text, without its class; its selection is in TextViewSelection.h.

// The text as MirvoTextView::string() gives it.
QString noteText(const MirvoTextView &view);
// The text of a range alone, clamped to the text.
QString noteText(const MirvoTextView &view, const TextRange &range);
qsizetype textLength(const MirvoTextView &view);
