#pragma once

#include "model/values/Geometry.h"

// Where a bar menu opens above the control it belongs to, in screen points (y upward).
namespace FanMenuPlacement {

constexpr double anchorGap = 4;

// The menu's top-left corner: centred on the anchor, its bottom edge `anchorGap` above the
// anchor's top edge.
Point topLeftAbove(const Rect &anchor, const Size &menu);

} // namespace FanMenuPlacement
