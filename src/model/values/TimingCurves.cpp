/*
 * Builds the easing curves, each as a single Bézier segment made by cubicBezierCurve.
 */
#include "model/values/TimingCurves.h"

#include <QtCore/QPointF>

QEasingCurve cubicBezierCurve(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) implicitly; a spline easing has to end at (1, 1).
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

QEasingCurve easeInEaseOutCurve()
{
    return cubicBezierCurve(0.42, 0, 0.58, 1);
}

QEasingCurve easeInCurve()
{
    return cubicBezierCurve(0.42, 0, 1, 1);
}

QEasingCurve easeOutCurve()
{
    return cubicBezierCurve(0, 0, 0.58, 1);
}

QEasingCurve slideCurve()
{
    return cubicBezierCurve(0.3, 0, 0.2, 1);
}
