#pragma once

#include <QtCore/qglobal.h>

class MirvoTextView;
class QString;
struct TextRange;

// A note text view's text and its selection, without its class.

// The text as MirvoTextView::string() gives it.
QString noteText(const MirvoTextView &view);
// The text of a range alone, clamped to the text.
QString noteText(const MirvoTextView &view, const TextRange &range);
qsizetype textLength(const MirvoTextView &view);
// The selection, and setting it as the user or a command does (MirvoTextView::setSelectedRange).
TextRange selectedRange(const MirvoTextView &view);
void setSelectedRange(MirvoTextView &view, const TextRange &range);
// The selection alone, nothing remembered (MirvoTextView::setSelectedRangeQuietly).
void setSelectedRangeQuietly(MirvoTextView &view, const TextRange &range);
// The whole text and every floating object (MirvoTextView::selectAll).
void selectAll(MirvoTextView &view);
// Tells the editor bridge the document changed outside an edit of its own.
void notifyMutationObserver(MirvoTextView &view);
// While an input method composes: its text is not yet the note's.
bool hasMarkedText(const MirvoTextView &view);
// A content change made outside the view's commands (MirvoTextView::didChangeText).
void didChangeText(MirvoTextView &view);
