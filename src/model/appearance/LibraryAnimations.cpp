/*
 * Builds the two card easings on first request and hands out references to the same objects
 * afterwards.
 */
#include "model/appearance/LibraryAnimations.h"

#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"

#include <QtCore/QEasingCurve>

namespace LibraryAnimations {

namespace {

constexpr double springResponseSeconds = 0.3;
constexpr double springDamping = 0.88;

qreal springProgress(qreal progress)
{
    // A spring only nears its target, so the end is pinned to exactly 1 and the card does not stop
    // short of it.
    if (progress >= 1)
        return 1;
    // Progress is turned back into seconds: 0.5 of 400 ms is 0.2 s into the spring.
    return SpringEasing::position(progress * springDurationMs / 1000.0, springResponseSeconds,
                                  springDamping);
}

QEasingCurve makeSpring()
{
    QEasingCurve curve;
    curve.setCustomType(&springProgress);
    return curve;
}

QEasingCurve makeCurve()
{
    return cubicBezierCurve(0.2, 0.82, 0.24, 1);
}

} // namespace

// Function-local statics: made once, thread-safely, on first use.
const QEasingCurve &cardSpring()
{
    static const QEasingCurve spring = makeSpring();
    return spring;
}

const QEasingCurve &cardCurve()
{
    static const QEasingCurve curve = makeCurve();
    return curve;
}

} // namespace LibraryAnimations
