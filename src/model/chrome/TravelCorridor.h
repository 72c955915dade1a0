#pragma once

#include "model/values/Geometry.h"

// Whether a pointer that left a title on its way to a rail is still heading there: inside the
// target grown by `margin` on every side, or inside the triangle from `origin` to the two
// corners of the target that face the origin (edges count within 0.001). A non-finite value or
// an empty target answers false; a negative margin counts as 0.
bool travelCorridorContains(Point point, Point origin, const Rect &target, double margin);

// The stack action rail's form: the triangle reaches the corners of the target already grown
// by `margin`, so the corridor widens toward the rail's whole hover area.
bool actionRailCorridorContains(Point point, Point origin, const Rect &target, double margin);
