/*
 * Turns a drag's raw angle into the shown one, with hysteresis carried by the snapped flag that
 * the caller hands back.
 */
#include "objects/text/ShapeRotationSnap.h"

#include <cmath>
#include <numbers>

namespace ShapeRotationSnap {

Step step(double rawAngle, bool shift, bool wasSnapped)
{
    constexpr double pi = std::numbers::pi;
    if (shift) {
        constexpr double quantum = pi / 12;
        return {std::round(rawAngle / quantum) * quantum, wasSnapped, false};
    }
    const double cardinal = std::round(rawAngle / (pi / 2)) * (pi / 2);
    const double distance = std::abs(rawAngle - cardinal);
    // At 10° a held rotation stays on 0°, while one arriving unsnapped turns freely.
    if (wasSnapped)
        return distance <= pi / 14 ? Step{cardinal, true, false} : Step{rawAngle, false, false};
    if (distance < pi / 30)
        return {cardinal, true, true};
    return {rawAngle, false, false};
}

} // namespace ShapeRotationSnap
