#pragma once

#include <optional>

class MirvoTextView;
class QColor;

// The colours and the base font size of a note text view as the note sets them, without its
// class.

QColor noteTextColor(const MirvoTextView &view);
std::optional<QColor> notePaperColor(const MirvoTextView &view);
double noteTextOpacity(const MirvoTextView &view);
double noteBaseFontSize(const MirvoTextView &view);
