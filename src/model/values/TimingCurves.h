#pragma once

#include <QtCore/QEasingCurve>

// Cubic Bézier timing from (0, 0) to (1, 1) through the two control points.
QEasingCurve cubicBezierCurve(double x1, double y1, double x2, double y2);
// The standard ease-in-ease-out timing: (0.42, 0), (0.58, 1).
QEasingCurve easeInEaseOutCurve();
