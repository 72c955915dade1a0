#pragma once

#include <optional>

class MirvoTextView;
class NoteTextColours;
class QColor;
class QFont;

// The colours and the base font of a note text view as the note sets them, without its class.

QColor noteTextColor(const MirvoTextView &view);
std::optional<QColor> notePaperColor(const MirvoTextView &view);
double noteTextOpacity(const MirvoTextView &view);
double noteBaseFontSize(const MirvoTextView &view);
QFont noteBaseFont(const MirvoTextView &view);

// Setting them as the note does (MirvoTextView::setTextColor and the rest).
void setNoteTextColor(MirvoTextView &view, const QColor &color);
void setNotePaperColor(MirvoTextView &view, const std::optional<QColor> &color);
void setNoteTextOpacity(MirvoTextView &view, double opacity);

// What colours the text's runs, the rainbow and the objects' outlines.
NoteTextColours &textColours(const MirvoTextView &view);
