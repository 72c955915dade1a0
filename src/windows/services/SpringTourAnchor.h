#pragma once

#include "model/values/Geometry.h"

// What stands for the Spring on screen for the tour's lesson: a Spring bubble (the Spring's
// own or a mirror) or a reveal hint, and the column the callout keeps clear of.
struct SpringTourAnchor
{
    Rect anchor;
    Rect coverage;
    bool pointsAtSpring = true;
    // A reveal hint of the tucked-away Spring: the first one found is remembered by the tour,
    // which points at it from then on while the hints come and go.
    bool isTuckedHint = false;
};
