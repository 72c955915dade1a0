/*
 * Changes the amount by steps, one at a time or repeatedly while a button is held. A single step
 * is stored at once. A hold counts in m_scrubValue on a chain of one-shot timers, and
 * endHoldRepeat passes the total to endScrub, so the whole hold becomes one stored change.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

QString stepActionName(bool increasing)
{
    return increasing ? QStringLiteral("Increase Progress") : QStringLiteral("Decrease Progress");
}

} // namespace

void FloatingProgressView::step(double amount)
{
    FloatingProgress changed = m_progress;
    // With goal 100, a step of 5 from 98 gives 103 and is cut to 100. From 120 the bound is 120
    // itself, so nothing changes and the method returns below.
    double next = FloatingProgress::sanitizedAmount(m_progress.current + amount,
                                                    m_progress.allowsNegative);
    // A step never carries the amount past the goal, nor moves one already past it further.
    if (amount > 0)
        next = std::min(next, std::max(m_progress.target, m_progress.current));
    changed.current = next;
    if (changed == m_progress)
        return;
    const FloatingProgress before = m_progress;
    store(changed, stepActionName(amount >= 0));
    // The record changes when the hosting hands it back; if it has not, there is nothing to pulse
    // or announce.
    if (m_progress == before)
        return;
    pulseValue();
    celebrateCompletion(before);
    announceValueChange();
}

// Leaves m_scrubValue in place, for endScrub to store or drop.
void FloatingProgressView::stopHold()
{
    m_holdRepeatTimer.cancel();
    m_holdZone.reset();
}

void FloatingProgressView::startHoldRepeat(bool increasing)
{
    m_holdRepeatTimer.cancel();
    m_holdZone = increasing ? HitZone::plus : HitZone::minus;
    m_holdRepeatCount = 0;
    const QPointer<FloatingProgressView> self(this);
    m_holdRepeatTimer = scheduler().schedule(Clock::seconds(holdDelay), this, [self, increasing] {
        if (!self)
            return;
        self->m_holdRepeatCount = 0;
        self->scheduleHoldRepeat(increasing);
    });
}

void FloatingProgressView::scheduleHoldRepeat(bool increasing)
{
    // The first 24 waits last 1/12 s each, two seconds together; after that the waits are 1/24 s.
    const double delay = m_holdRepeatCount < slowRepeats ? slowRepeat : fastRepeat;
    const QPointer<FloatingProgressView> self(this);
    m_holdRepeatTimer = scheduler().schedule(Clock::seconds(delay), this, [self, increasing] {
        if (self)
            self->holdRepeatTick(increasing);
    });
}

void FloatingProgressView::holdRepeatTick(bool increasing)
{
    // A press that ended or became a move repeats no more.
    if (!m_dragSessionActive || m_didDragPastThreshold)
        return;
    // Covers a release the card was not told of: the count so far is stored and the repeat ends.
    if (!isLeftButtonHeld()) {
        endHoldRepeat(true);
        return;
    }
    ++m_holdRepeatCount;
    // The first tick starts from the record's amount and fixes the action name under which
    // endScrub stores the total.
    if (!m_scrubValue) {
        m_scrubValue = m_progress.current;
        m_scrubActionName = stepActionName(increasing);
    }
    const double previous = *m_scrubValue;
    double next = previous + (increasing ? m_progress.step : -m_progress.step);
    // The clamp cannot mend a NaN, so a sum that is not finite becomes 0 instead.
    next = std::isfinite(next) ? std::clamp(next, floor(), FloatingProgress::amountLimit) : 0.0;
    if (increasing)
        next = std::min(next, std::max(m_progress.target, previous));
    if (next != previous) {
        m_scrubValue = next;
        stopFill();
        m_displayedFraction = next / std::max(m_progress.target, 0.000001);
        if (m_progress.hapticsEnabled)
            HapticFeedback::shared().performAlignment();
        pulseValue();
        update();
    }
    // The release stores the counted value instead of clicking.
    m_pendingZone.reset();
    // Each timer fires once, so the hold goes on only by scheduling the next tick here.
    scheduleHoldRepeat(increasing);
}

void FloatingProgressView::endHoldRepeat(bool commit)
{
    if (!m_holdZone)
        return;
    stopHold();
    m_dragSessionActive = false;
    m_pendingZone.reset();
    // Empty if the hold ended before its first tick; then there is nothing to store.
    if (m_scrubValue)
        endScrub(commit);
}
