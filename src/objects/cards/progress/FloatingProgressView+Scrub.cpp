/*
 * Turns a press or drag along the bar into an amount. beginScrub sets up the state, updateScrub
 * maps each pointer position to a value held in m_scrubValue, and endScrub stores that value or
 * lets the fill run back to the record. Until then the record stays untouched. Held steps count in
 * the same m_scrubValue and finish through endScrub too.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "platform/input/HapticFeedback.h"

#include <algorithm>
#include <cmath>

namespace {

bool progressWhole(double value)
{
    return value == std::round(value);
}

} // namespace

void FloatingProgressView::beginScrub(const QPointF &point, bool anyAmount)
{
    m_scrubPlayedCompletionHaptic = false;
    m_scrubValue = m_progress.current;
    m_pressedZone = HitZone::tip;
    m_hoveredZone = HitZone::tip;
    // A press on the fill's end keeps the end where it is; elsewhere the value jumps there.
    const QRectF grab = tipRect();
    if (grab.contains(point)) {
        const ProgressCardLayout parts = layout();
        const double fill =
            m_progress.target > 0 ? parts.fillWidth(m_progress.current / m_progress.target) : 0.0;
        // Distance from the pointer to the fill's end, added to every later x. With the end at 120
        // and a press at 117 it is 3, so the first update still lands on 120.
        m_scrubGrabOffset = parts.bar.left() + fill - point.x();
    } else {
        m_scrubGrabOffset.reset();
    }
    updateScrub(point, anyAmount);
    // The press alone is no move: released on the grab without one, endScrub stores nothing.
    m_scrubDidMove = false;
    update();
}

void FloatingProgressView::updateScrub(const QPointF &point, bool anyAmount)
{
    const QRectF bar = layout().bar;
    const double goal = m_progress.target;
    const double x = point.x() + m_scrubGrabOffset.value_or(0);
    const double f = (x - bar.left()) / std::max(bar.width(), 1.0);
    // Left at 0 for positions before the bar and for a share that is not finite.
    double v = 0;
    if (f >= 1) {
        // Past the bar's end: exactly the goal, on the step grid or not.
        v = goal;
    } else if (std::isfinite(f) && f > 0) {
        v = f * goal;
        const double step = m_progress.step;
        // With goal 100 and step 5, a share of 0.333 gives 33.3, which snaps to 35. With anyAmount
        // it skips the grid, but becomes 33 when amount, goal and step are all whole.
        if (!anyAmount && step > 0)
            v = std::round(v / step) * step;
        if (progressWhole(m_progress.current) && progressWhole(goal) && progressWhole(step))
            v = std::round(v);
        // Never below 0, even where negatives are allowed, nor above the goal.
        v = std::clamp(v, 0.0, std::max(goal, 0.0));
    }
    const double previous = m_scrubValue.value_or(m_progress.current);
    // Pointer moves within the same value cause no haptic and no repaint.
    if (m_scrubValue && *m_scrubValue == v)
        return;
    if (m_progress.hapticsEnabled) {
        if (v >= goal && previous < goal) {
            HapticFeedback::shared().perform(HapticFeedback::Pattern::levelChange);
            m_scrubPlayedCompletionHaptic = true;
        } else if (wholePercent(v, goal) != wholePercent(previous, goal)) {
            HapticFeedback::shared().performAlignment();
        }
    }
    m_scrubValue = v;
    stopFill();
    m_displayedFraction = v / std::max(goal, 0.000001);
    update();
}

void FloatingProgressView::endScrub(bool commit)
{
    if (!m_scrubValue)
        return;
    const double kept = *m_scrubValue;
    // A held step sets no grab offset, so its count passes as off the grab and is stored without
    // any move.
    const bool offTheGrab = !m_scrubGrabOffset;
    const bool moved = m_scrubDidMove;
    const bool playedCompletion = m_scrubPlayedCompletionHaptic;
    m_scrubPlayedCompletionHaptic = false;
    // Cleared before store(): the record can come back through setRecord, which would take a scrub
    // value still set for an unfinished scrub and drop it.
    m_scrubValue.reset();
    m_scrubGrabOffset.reset();
    m_scrubDidMove = false;
    m_pressedZone.reset();
    update();
    const QString actionName =
        std::exchange(m_scrubActionName, std::nullopt).value_or(QStringLiteral("Set Amount"));

    if (commit && (moved || offTheGrab) && kept != m_progress.current) {
        const FloatingProgress before = m_progress;
        FloatingProgress changed = m_progress;
        changed.current = FloatingProgress::sanitizedAmount(kept, m_progress.allowsNegative);
        store(changed, actionName);
        pulseValue();
        celebrateCompletion(before);
        // Plays when this store brought the amount to the goal, unless updateScrub already played
        // it on the way.
        if (m_progress.hapticsEnabled && m_progress.current >= m_progress.target &&
            before.current < before.target && !playedCompletion)
            HapticFeedback::shared().perform(HapticFeedback::Pattern::levelChange);
        announceValueChange();
        return;
    }
    const double target = m_progress.target;
    animateFill(target > 0 ? std::clamp(m_progress.current / target, 0.0, 1.0) : 0.0);
}
