#pragma once

#include "model/values/Geometry.h"

// Whether the point lies in the top `band` points of the rectangle (design space, y up). A band
// taller than the rectangle makes the whole rectangle the band; an empty rectangle, a band of
// zero or less and any non-finite value answer false.
bool pointIsInTopBand(Point point, const Rect &rect, double band);
