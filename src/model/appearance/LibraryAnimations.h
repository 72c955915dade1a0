#pragma once

class QEasingCurve;

// The two motions the library's cards share, made once and the same for every caller.
namespace LibraryAnimations {

// A spring of response 0.3 s and damping fraction 0.88, as an easing over `springDurationMs`,
// by which time it has settled to within a thousandth.
const QEasingCurve &cardSpring();
inline constexpr int springDurationMs = 400;
// Cubic Bézier (0.2, 0.82), (0.24, 1) over `curveDurationMs`.
const QEasingCurve &cardCurve();
inline constexpr int curveDurationMs = 220;

} // namespace LibraryAnimations
