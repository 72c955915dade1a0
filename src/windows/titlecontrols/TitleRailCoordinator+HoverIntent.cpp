/*
 * Delays a first hover reveal until the pointer has settled over the title, by polling it on the
 * scheduler. Each poll feeds position and time to m_hoverIntentGate; a refusal queues the next
 * poll, and acceptance leads to a visibility test and then presentRail. Leaving the approach zone
 * ends the loop and empties the gate.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"

namespace {

double titleRailSeconds(const Clock &clock)
{
    return std::chrono::duration<double>(clock.monotonicNow().time_since_epoch()).count();
}

} // namespace

bool TitleRailCoordinator::sampleHoverIntent(Point point, double time)
{
    return m_hoverIntentGate.sample(point, time, ActionRailHoverIntentGate::noteRailMaxSpeed,
                                    ActionRailHoverIntentGate::noteRailSettleTime);
}

void TitleRailCoordinator::scheduleHoverIntentCheck()
{
    if (m_hoverIntentWork.isPending() || m_isShown || m_isHidingAnimated)
        return;
    // The first sample is taken at once, so the first poll already has an earlier position to be
    // measured against.
    if (m_hoverIntentGate.isEmpty())
        sampleHoverIntent(environment().pointerLocation(),
                          titleRailSeconds(m_hub.scheduler().clock()));
    m_hoverIntentWork =
        m_hub.scheduler().schedule(Clock::seconds(ActionRailHoverIntentGate::pollInterval), this,
                                   [this] { runHoverIntentCheck(); });
}

void TitleRailCoordinator::runHoverIntentCheck()
{
    // The handle is dropped first, so that scheduleHoverIntentCheck can queue the next poll from
    // within this one.
    m_hoverIntentWork = {};
    if (!m_active || m_isShown || m_isHidingAnimated) {
        m_hoverIntentGate.reset();
        return;
    }
    const Point p = environment().pointerLocation();
    const bool inZone = pointerInApproachZone(p);
    const double now = titleRailSeconds(m_hub.scheduler().clock());
    // An unusable position cannot enter the gate, so sampling starts over.
    if (!isFinite(p)) {
        m_hoverIntentGate.reset();
        if (inZone)
            scheduleHoverIntentCheck();
        else
            m_isHoveringTitle = m_isHoveringApproach = false;
        return;
    }
    if (!inZone) {
        m_hoverIntentGate.reset();
        m_isHoveringTitle = m_isHoveringApproach = false;
        return;
    }
    if (!sampleHoverIntent(p, now)) {
        scheduleHoverIntentCheck();
        return;
    }
    // The window-stack walk is left until the pointer has settled, which spares it on every
    // earlier poll.
    if (approachTargetVisible(p)) {
        cancelHoverIntent();
        presentRail();
    } else {
        m_isHoveringTitle = m_isHoveringApproach = false;
        m_hoverIntentGate.reset();
    }
}
