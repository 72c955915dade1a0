#pragma once

class MirvoTextView;

// What typing tells a note text view, for code that types into it without its class.

// Typed text or a deletion key changed the text (MirvoTextView::typedTextDidChange).
void typedTextDidChange(MirvoTextView &view, bool deletion);
// While an input method composes: its text is not yet the note's.
bool hasMarkedText(const MirvoTextView &view);
