#pragma once

#include "model/objects/FloatingShape.h"
#include "model/values/Geometry.h"
#include "objects/text/ShapeGeometry.h"

// One step of a corner resize of a rotated shape: the corner opposite the dragged one stays
// where it is on screen, and a sticker keeps its proportions.
namespace FloatingShapeResizeMath {

struct Input
{
    Corner corner = Corner::se;
    Size startSize;
    Point startCentre;
    double rotation = 0;
    // Pointer movement since the press, in the owner's coordinates.
    Point delta;
    FloatingShapeKind kind = FloatingShapeKind::rectangle;
    // The widest body allowed (the caller makes it at least 30 and the start size).
    double maximumWidth = 0;
};

struct Result
{
    Size size;
    Point centre;
};

Result step(const Input &input);

} // namespace FloatingShapeResizeMath
