#pragma once

#include "editor/footnotes/FootnoteBalloonSource.h"

class MirvoTextView;

// The balloon's colours for a footnote of this text view: its note's paper and text colours and
// opacity when the view sits in a note window, else the view's own background (when not see-
// through) and text colour at full strength.
FootnoteBalloonSource::Colors footnoteBalloonColors(const MirvoTextView &textView,
                                                    bool piledInStack);
