#pragma once

class InlineItems;
class MirvoTextView;

// The inline items of a note text view's text (chips, ratings, tallies, footnote marks and the
// rest), for code that reads or lands them and needs nothing else of the view.
InlineItems &inlineItems(const MirvoTextView &view);
