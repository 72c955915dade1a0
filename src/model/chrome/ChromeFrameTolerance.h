#pragma once

#include "model/values/Geometry.h"

// Chrome windows move only when a new frame is off by more than this, so placements made on
// every pointer or pile change do not move or redraw a window that would not look different.
inline constexpr double chromeFrameTolerance = 0.75;

// True when x, y, width or height, each on its own, differ by more than the tolerance.
bool rectsDifferBeyondTolerance(const Rect &a, const Rect &b);
