#pragma once

#include "model/values/Geometry.h"

#include <cmath>

// The measures a dragged Spring anchor keeps to, while it moves and where it snaps at the
// release: its distance from the side edges (more while the Spring reveals on hover) and from
// the top and bottom of the visible frame. Screen points.
namespace SpringDragMeasures {

inline constexpr double verticalMargin = 8;

inline constexpr double edgeMargin(bool revealOnHover)
{
    return revealOnHover ? 10 : 9;
}

inline double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace SpringDragMeasures
