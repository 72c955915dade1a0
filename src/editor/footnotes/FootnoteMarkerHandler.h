#pragma once

class InlineObjectHandler;
class MirvoTextView;

// The handler of the footnote markers of a text view's document: a small circled "i" in the
// note's text colour and opacity, with no number. The box is square, sized by the cap height
// of the font at the marker, and reaches 1.5 points below the baseline.
InlineObjectHandler *makeFootnoteMarkerHandler(MirvoTextView &view);
