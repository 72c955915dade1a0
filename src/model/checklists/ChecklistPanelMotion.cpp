/*
 * Computes the scales, opacities and fill levels a view draws with at each frame of a panel's
 * animations. The functions hold no state: the caller passes in the elapsed time or progress and,
 * for the wave, the stagger that waveStagger gave for the row count. revealStep instead moves on
 * from the last value, so its result has to be fed back in on the next frame.
 */
#include "model/checklists/ChecklistPanelMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ChecklistPanelMotion {

namespace {

constexpr double waveLeadIn = 0.05;
constexpr double waveLength = 2.0;
constexpr double waveStaggerBudget = 1.68;
constexpr double waveLargestStagger = 0.08;
constexpr double pulsePeriod = 0.45;
constexpr double pulseLength = 0.32;
constexpr double pulseGrowth = 0.14;
constexpr double footerFullSeconds = 0.05;

} // namespace

double waveStagger(qsizetype rows)
{
    if (rows < 2)
        return 0;
    // 22 rows still get the full 0.08 s (1.68 / 21), 43 rows get 0.04 s. The last row starts at
    // most 1.68 s after the first, so its first 0.32 s pulse fits into the 2 s wave.
    return std::min(waveStaggerBudget / double(rows - 1), waveLargestStagger);
}

double waveScale(double elapsed, qsizetype row, double stagger)
{
    if (!(elapsed >= waveLeadIn && elapsed < waveLeadIn + waveLength))
        return 1;
    const double t = elapsed - waveLeadIn;
    const double local = t - double(row) * stagger;
    if (local < 0)
        return 1;
    const double phase = std::fmod(local, pulsePeriod);
    if (phase >= pulseLength)
        return 1;
    // The fade follows the whole wave, not the row's own pulse: in over the first 0.12 s, out from
    // 1.7 s.
    const double u = t / 2;
    const double envelope = u < 0.06 ? u / 0.06 : u > 0.85 ? std::max((1 - u) / 0.15, 0.0) : 1.0;
    return 1 + std::sin(std::numbers::pi * phase / pulseLength) * envelope * pulseGrowth;
}

double fillFraction(double from, double target, double elapsed)
{
    if (elapsed >= fillSeconds)
        return target;
    const double t = std::max(elapsed, 0.0) / fillSeconds;
    const double eased = 1 - std::pow(1 - t, 3);
    // Halfway, at 0.14 s, 0.875 of the way is done: a fill from 0.2 to 0.6 stands at 0.55.
    return from + (target - from) * eased;
}

double stepperPressFactor(double elapsed)
{
    const double t = elapsed / pressFlashSeconds;
    if (!(t >= 0 && t < 1))
        return 1;
    return 1 - 0.1 * std::sin(std::numbers::pi * t);
}

MorphLook morphOutgoing(double progress)
{
    return {1 - progress, 1 - 0.12 * progress};
}

MorphLook morphIncoming(double progress)
{
    const double back = progress - 1;
    return {progress, 0.7 + 0.3 * (1 + 2.70158 * back * back * back + 1.70158 * back * back)};
}

double revealStep(double current, double target)
{
    // The limit makes the last step land exactly on the target: 0.95 towards 1 gives 1.
    return current < target ? std::min(current + revealPerFrame, target)
                            : std::max(current - revealPerFrame, target);
}

double footerPressOpacity(double elapsed)
{
    if (elapsed < footerFullSeconds)
        return 1;
    return std::max(1 - (elapsed - footerFullSeconds) / (footerPressSeconds - footerFullSeconds),
                    0.0);
}

} // namespace ChecklistPanelMotion
