#pragma once

#include <QtCore/QEasingCurve>

// Cubic Bézier timing from (0, 0) to (1, 1) through the two control points.
QEasingCurve cubicBezierCurve(double x1, double y1, double x2, double y2);
// The standard ease-in-ease-out timing: (0.42, 0), (0.58, 1).
QEasingCurve easeInEaseOutCurve();
// The standard ease-in, (0.42, 0), (1, 1), and ease-out, (0, 0), (0.58, 1).
QEasingCurve easeInCurve();
QEasingCurve easeOutCurve();
// The quick start and long settle of windows sliding into place: (0.3, 0), (0.2, 1).
QEasingCurve slideCurve();
