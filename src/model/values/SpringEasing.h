#pragma once

#include <QtCore/QEasingCurve>

// A damped spring released from rest at 0 towards 1, given by its response (the period of the
// undamped swing, in seconds) and its damping fraction below 1, as an easing run over a fixed
// time; it overshoots 1 and settles. Made once per pair, so every caller shares the curve.
struct SpringEasing
{
    QEasingCurve curve;
    double seconds = 0; // by which time the swing stays within a thousandth of 1

    // The position at a time after release.
    static double position(double seconds, double response, double damping);
    // The time after which the swing stays within a thousandth, rounded up to 10 ms.
    static double settleSeconds(double response, double damping);
};

namespace SpringEasings {

template<int responseMs, int dampingPercent> qreal progress(qreal fraction)
{
    static_assert(responseMs > 0 && dampingPercent > 0 && dampingPercent < 100,
                  "an underdamped spring with a response");
    constexpr double response = responseMs / 1000.0;
    constexpr double damping = dampingPercent / 100.0;
    if (fraction >= 1)
        return 1;
    return SpringEasing::position(fraction * SpringEasing::settleSeconds(response, damping),
                                  response, damping);
}

// The spring of a response in milliseconds and a damping fraction in hundredths.
template<int responseMs, int dampingPercent> const SpringEasing &spring()
{
    static const SpringEasing made = [] {
        SpringEasing easing;
        easing.curve.setCustomType(&progress<responseMs, dampingPercent>);
        easing.seconds = SpringEasing::settleSeconds(responseMs / 1000.0, dampingPercent / 100.0);
        return easing;
    }();
    return made;
}

} // namespace SpringEasings
