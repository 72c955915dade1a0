#pragma once

#include "model/previews/StructuredCardPreview.h"

// Where a mini standing alone between lines goes across its card: its centre at the fraction of
// the width its object stands at across the note, kept inside the card. Pure.
namespace SideEchoPlacement {

// The object's horizontal centre as a fraction of the note's width, clamped to 0 ... 1; one
// that is not a number counts as 0.
double fraction(double sourceX);
// How far the mini may stand out past either edge: a file's icon 16 pt, every other mini none.
double overhang(StructuredCardPreview::Kind kind);
// The mini's leading x in `width`. Kept at least -overhang first and at most the free width
// plus the overhang last, so a mini wider than the card ends there.
double leadingX(double width, double miniWidth, double fraction, double overhang);

} // namespace SideEchoPlacement
