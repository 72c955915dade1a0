/*
 * Filters what the shrinker and the window tell each other: cancelling and finishing each get
 * through once, and after finishing no attempt or progress is announced.
 */
#include "platform/process/ShrinkProgress.h"

#include <algorithm>
#include <cmath>

void ShrinkProgress::cancel()
{
    if (!m_cancelled.exchange(true))
        Q_EMIT cancelled();
}

void ShrinkProgress::beginAttempt()
{
    if (!m_finished)
        Q_EMIT attemptBegan();
}

void ShrinkProgress::report(double fraction)
{
    // std::clamp would let NaN through, so it is dropped here.
    if (!m_finished && std::isfinite(fraction))
        Q_EMIT progressed(std::clamp(fraction, 0.0, 1.0));
}

void ShrinkProgress::finish()
{
    if (std::exchange(m_finished, true))
        return;
    Q_EMIT finished();
}
