#pragma once

#include "model/values/Geometry.h"

// Whether the area an arrow cursor covers (16 x 22 points hanging down and right of the
// pointer, design space, y up) meets the band grown by 2 points on every side, and by 9 more
// downward when `extendDown`. An empty band or a non-finite pointer answers false.
bool cursorBoxTouchesBand(bool extendDown, const Rect &band, Point pointer);
