#pragma once

#include "model/values/Geometry.h"

// Whether a frame let go of lands on a pile, given as the union of its tucked members' frames:
// its centre lies inside the pile, or at least `minimumOverlap` of the smaller of the two areas
// is shared. A pile or frame without area is never hit by overlap.
namespace PileHit {

inline constexpr double minimumOverlap = 0.4;

bool frameHitsPile(const Rect &pile, const Rect &frame);

} // namespace PileHit
