#pragma once

class MirvoTextView;
class NoteUndo;
class QString;
struct TextRange;

// A note text view's text, its selection and its undo history, without its class.

// The text as MirvoTextView::string() gives it.
QString noteText(const MirvoTextView &view);
// The selection, and setting it as the user or a command does (MirvoTextView::setSelectedRange).
TextRange selectedRange(const MirvoTextView &view);
void setSelectedRange(MirvoTextView &view, const TextRange &range);
NoteUndo *noteUndo(MirvoTextView &view);
