/*
 * Runs the card's three short animations: the bar's fill, the pulse of the amount and the glow on
 * reaching the goal. Each one changes a single member that the painting reads and asks for a
 * repaint. With reduced motion the fill jumps to its end and the other two do nothing.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <cmath>

namespace {

// A damped spring from 0 to 1 that overshoots and settles: p runs from 0 to 1 over the fill.
double progressSpring(double p)
{
    // The cosine turns negative on the way, which carries the result past 1: p = 0.3 gives about
    // 1.10, and p = 1 gives exactly 1.
    return 1 - (1 - p) * std::cos(9 * p) * std::exp(-6 * p);
}

} // namespace

void FloatingProgressView::stopFill()
{
    m_fillTicks.stop();
}

void FloatingProgressView::animateFill(double fraction)
{
    stopFill();
    if (AccessibilitySettings::reduceMotion() || std::abs(fraction - m_displayedFraction) <= 0.0005) {
        m_displayedFraction = fraction;
        update();
        return;
    }
    // Starting from the fraction now shown lets a new target take over halfway through a fill
    // without a jump.
    const double from = m_displayedFraction;
    m_fillTicks.start(scheduler(), [this, from, fraction](int tick) {
        const double p = std::min(FrameTicker::elapsedSeconds(tick) / fillSeconds, 1.0);
        m_displayedFraction = p >= 1 ? fraction : from + (fraction - from) * progressSpring(p);
        update();
        return p < 1;
    });
}

void FloatingProgressView::pulseValue()
{
    if (AccessibilitySettings::reduceMotion())
        return;
    m_valuePulse = pulseScale;
    update();
    // A pulse within the 0.12 s leaves the earlier reset in place.
    const QPointer<FloatingProgressView> self(this);
    scheduler().schedule(Clock::seconds(pulseSeconds), this, [self] {
        if (!self)
            return;
        self->m_valuePulse = 1;
        self->update();
    });
}

void FloatingProgressView::celebrateCompletion(const FloatingProgress &before)
{
    // Only crossing the goal glows: 90 to 100 of 100 does, 100 to 110 does not.
    if (!m_progress.celebratesCompletion || !(before.current < before.target) ||
        !(m_progress.current >= m_progress.target) || AccessibilitySettings::reduceMotion())
        return;
    m_glowTicks.stop();
    m_celebrationGlow = 1;
    update();
    m_glowTicks.start(scheduler(), [this](int tick) {
        const double elapsed = FrameTicker::elapsedSeconds(tick);
        const bool done = elapsed >= glowSeconds;
        m_celebrationGlow = done ? 0 : std::max(1 - elapsed / glowSeconds, 0.0);
        update();
        return !done;
    });
}
