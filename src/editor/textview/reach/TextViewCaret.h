#pragma once

class MirvoTextView;
class TextCaret;

// The caret a note text view draws itself, for code that blinks, hides or places it and
// needs nothing else of the view.
TextCaret &caret(const MirvoTextView &view);
