#include "model/appearance/LibraryAnimations.h"

#include "model/values/TimingCurves.h"

#include <QtCore/QEasingCurve>
#include <cmath>
#include <numbers>

namespace LibraryAnimations {

namespace {

constexpr double springResponseSeconds = 0.3;
constexpr double springDamping = 0.88;

// The position of an underdamped spring released from 0 towards 1, at a fraction of the run.
qreal springProgress(qreal progress)
{
    if (progress >= 1)
        return 1;
    const double seconds = progress * springDurationMs / 1000.0;
    const double omega = 2 * std::numbers::pi / springResponseSeconds;
    const double decay = springDamping * omega;
    const double omegaDamped = omega * std::sqrt(1 - springDamping * springDamping);
    return 1 - std::exp(-decay * seconds) * (std::cos(omegaDamped * seconds) +
                                             decay / omegaDamped * std::sin(omegaDamped * seconds));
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
