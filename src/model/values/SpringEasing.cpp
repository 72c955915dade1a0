/*
 * Works out the motion of an underdamped spring and the time it needs to settle. The response must
 * be above 0 and the damping strictly between 0 and 1, as the formulas divide by both and by √(1 −
 * ζ²).
 */
#include "model/values/SpringEasing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double settledWithin = 0.001;

double angularFrequency(double response)
{
    return 2 * std::numbers::pi / response;
}

} // namespace

double SpringEasing::position(double seconds, double response, double damping)
{
    const double omega = angularFrequency(response);
    const double decay = damping * omega;
    const double omegaDamped = omega * std::sqrt(1 - damping * damping);
    // The sine term makes the starting speed zero.
    return 1 - std::exp(-decay * seconds) * (std::cos(omegaDamped * seconds) +
                                             decay / omegaDamped * std::sin(omegaDamped * seconds));
}

double SpringEasing::settleSeconds(double response, double damping)
{
    // The swing stays inside its envelope e^(−ζωt) / √(1 − ζ²).
    const double envelope = 1 / std::sqrt(1 - damping * damping);
    // Response 0.5 and damping 0.5 give 7.05 / 6.28 ≈ 1.122, rounded up to 1.13.
    const double seconds =
        std::log(envelope / settledWithin) / (damping * angularFrequency(response));
    return std::ceil(seconds * 100) / 100;
}
