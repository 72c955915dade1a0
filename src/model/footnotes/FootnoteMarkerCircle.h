#pragma once

#include "model/values/Geometry.h"

// The circle a footnote marker draws inside its glyph box (top-down coordinates), and whether a
// click lands on it: within its radius plus one point, so the box's transparent corners let
// clicks through.
namespace FootnoteMarkerCircle {

Rect circleIn(const Rect &glyphBox);
bool hits(const Rect &glyphBox, Point click);

} // namespace FootnoteMarkerCircle
