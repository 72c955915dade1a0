#pragma once

class MirvoTextView;
struct TextRange;

// A note text view's selection, without its class.

TextRange selectedRange(const MirvoTextView &view);
// Sets it as the user or a command does (MirvoTextView::setSelectedRange).
void setSelectedRange(MirvoTextView &view, const TextRange &range);
// The selection alone, nothing remembered (MirvoTextView::setSelectedRangeQuietly).
void setSelectedRangeQuietly(MirvoTextView &view, const TextRange &range);
// The whole text and every floating object (MirvoTextView::selectAll).
void selectAll(MirvoTextView &view);
