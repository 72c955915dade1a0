#pragma once

// The angle a rotation drag shows. Shift gives 15° steps. Otherwise a right angle catches the
// rotation within 6° and holds it until the pointer is more than π/14 (about 12.9°) away; the
// moment it catches is a tick for the haptics.
namespace ShapeRotationSnap {

struct Step
{
    double angle = 0;
    bool snapped = false;
    bool caught = false;
};

Step step(double rawAngle, bool shift, bool wasSnapped);

} // namespace ShapeRotationSnap
