/*
 * Turns scroll deltas into an offset kept within the body's range and a rubber-band stretch beyond
 * either end. The raw overscroll adds up the input past an end without a sign, while the shown
 * overscroll is derived from it through a flattening curve and carries the sign: positive at the
 * top, negative at the bottom. Early input can be queued, where it merges into one step to be
 * taken later.
 */
#include "model/fan/FanCardScrollModel.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QScopeGuard>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Changes this small are not published, and deltas this small are not input.
constexpr double negligible = 0.001;
// The input beyond an end at which the stretch reaches half its maximum.
constexpr double halfStretchInput = 130;

} // namespace

FanCardScrollModel::FanCardScrollModel(QObject *parent) : QObject(parent)
{
}

void FanCardScrollModel::setOffset(double offset)
{
    // The negated comparison turns away a NaN as well, which a plain "at most" test would let
    // through.
    if (!(std::abs(offset - m_offset) > negligible))
        return;
    m_offset = offset;
    Q_EMIT offsetChanged(m_offset);
}

void FanCardScrollModel::setOverscroll(double overscroll)
{
    if (!(std::abs(overscroll - m_overscroll) > negligible))
        return;
    m_overscroll = overscroll;
    Q_EMIT overscrollChanged(m_overscroll);
}

void FanCardScrollModel::reset()
{
    setOffset(0);
    setOverscroll(0);
    m_rawOverscroll = 0;
    m_maxScroll = 0;
    m_followsBottom = false;
    m_hasMeasured = false;
    m_pendingDelta = 0;
    m_pendingUserPhase = false;
    m_pendingShouldAnimate = false;
    m_hasPendingStep = false;
    // Emitted last, so a range that a listener sets in reply is not wiped by the clearing above.
    Q_EMIT wasReset();
}

void FanCardScrollModel::queueStep(bool userPhase, bool animate, double delta)
{
    if (!(std::abs(delta) > negligible))
        return;
    m_pendingDelta += delta;
    // One user-phase input is enough to make the whole merged step count as user input.
    m_pendingUserPhase = m_pendingUserPhase || userPhase;
    // Animated only if every buffered input asked for it.
    m_pendingShouldAnimate = m_hasPendingStep ? m_pendingShouldAnimate && animate : animate;
    m_hasPendingStep = true;
}

std::optional<FanCardScrollModel::PendingStep> FanCardScrollModel::takePendingStep()
{
    if (!m_hasPendingStep)
        return std::nullopt;
    const PendingStep taken{m_pendingDelta, m_pendingUserPhase, m_pendingShouldAnimate};
    m_pendingDelta = 0;
    m_pendingUserPhase = false;
    m_pendingShouldAnimate = false;
    m_hasPendingStep = false;
    return taken;
}

void FanCardScrollModel::applyScrollStep(bool userPhase, double delta)
{
    // A stretched band gives way before the body moves the other way.
    const bool releasesTop = m_rawOverscroll > 0 && m_overscroll > 0 && delta < 0;
    const bool releasesBottom = m_rawOverscroll > 0 && m_overscroll < 0 && delta > 0;
    if (releasesTop || releasesBottom) {
        // The band absorbs the delta first: with 30 raw at the top, a delta of -50 uses up 30 and
        // leaves -20 to move the body.
        const double taken = std::min(std::abs(delta), m_rawOverscroll);
        m_rawOverscroll -= taken;
        delta += releasesTop ? taken : -taken;
        setOverscroll(releasesTop ? stretch(m_rawOverscroll) : -stretch(m_rawOverscroll));
        if (std::abs(delta) < negligible)
            return;
    }

    const bool stretches = userPhase && m_hasMeasured;
    // At offset 10 a delta of 30 gives -20: the offset stops at 0 and, if the band may stretch, 20
    // is added to the raw amount.
    const double moved = m_offset - delta;
    if (moved < 0) {
        setOffset(0);
        if (stretches) {
            m_rawOverscroll += -moved;
            setOverscroll(stretch(m_rawOverscroll));
        }
    } else if (moved > m_maxScroll) {
        setOffset(m_maxScroll);
        if (stretches) {
            m_rawOverscroll += moved - m_maxScroll;
            setOverscroll(-stretch(m_rawOverscroll));
        }
    } else {
        setOffset(moved);
        // A raw amount still left when the body moves within its range is dropped together with
        // the shown stretch.
        if (assignIfChanged(m_rawOverscroll, 0))
            setOverscroll(0);
    }
}

double FanCardScrollModel::stretch(double raw)
{
    // A raw input of 130 shows 20 points and 390 shows 30; a negative input counts as 0.
    return maximumStretch * (1 - 1 / (std::max(raw, 0.0) / halfStretchInput + 1));
}

void FanCardScrollModel::withMotion(const Motion &motion, const std::function<void()> &change)
{
    // Put back what an enclosing change set, even if this one throws.
    const std::optional<Motion> enclosing = std::exchange(m_motion, motion);
    const auto restore = qScopeGuard([&] { m_motion = enclosing; });
    change();
}
