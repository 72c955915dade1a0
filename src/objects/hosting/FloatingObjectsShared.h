#pragma once

#include "model/values/Geometry.h"

#include <optional>

class MirvoTextView;
class QWidget;

// Small rules every floating-object view shares: geometry in text-view coordinates (y down),
// and the stacking of a view being handled.
namespace FloatingObjectsShared {

struct ContentBand;

// Equal once minX, minY, width and height are each rounded to the nearest half point
// (halves away from zero): frame changes below that are not worth making.
bool rectsEqualRounded(const Rect &a, const Rect &b);

// The strip right of a card's body (contact cards, link previews) that holds its footnote and
// reminder badges: 6 points bare, else 12 plus 18 per badge with 8 between (30, then 56).
double cardBadgeStripWidth(int badgeCount);

// Where a view whose body lies at `body` (in the view's own coordinates) may go when proposed
// at `proposed`. A non-finite edge becomes its minimum; a body wider than the band is pinned
// at minX.
Point clampedOrigin(Point proposed, const Rect &body, const ContentBand &band);

// The top limit of objects on the text view: with an embedded title just under it (horizontal
// inset + title height - 1 - b), with only a title accessory the inset's height, else the
// inset's height + a - b.
double floatingContentTopInset(const MirvoTextView &view, double a = -7, double b = 0);

// The band of the text view: 9 pt beyond its text column (MirvoTextView::floatingLayoutWidth)
// on each side, 8 pt above the top limit.
ContentBand contentBand(const MirvoTextView &view);

// Brings `view` above its siblings as a drag or resize of it starts; the note's title strip
// stays above it and lays itself out over it again.
void raiseForGesture(MirvoTextView &owner, QWidget &view);

} // namespace FloatingObjectsShared
