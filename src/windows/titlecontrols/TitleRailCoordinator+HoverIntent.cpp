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

void TitleRailCoordinator::scheduleHoverIntentCheck()
{
    if (m_hoverIntentWork.isPending() || m_isShown || m_isHidingAnimated)
        return;
    if (m_hoverIntentGate.isEmpty())
        m_hoverIntentGate.sample(environment().pointerLocation(),
                                 titleRailSeconds(m_hub.scheduler().clock()), hoverIntentMaxSpeed,
                                 hoverIntentSettleSeconds);
    m_hoverIntentWork = m_hub.scheduler().schedule(Clock::seconds(hoverIntentPollSeconds), this,
                                                   [this] { runHoverIntentCheck(); });
}

void TitleRailCoordinator::runHoverIntentCheck()
{
    m_hoverIntentWork = {};
    if (!m_active || m_isShown || m_isHidingAnimated) {
        m_hoverIntentGate.reset();
        return;
    }
    const Point p = environment().pointerLocation();
    const bool inZone = pointerInApproachZone(p);
    const double now = titleRailSeconds(m_hub.scheduler().clock());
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
    if (!m_hoverIntentGate.sample(p, now, hoverIntentMaxSpeed, hoverIntentSettleSeconds)) {
        scheduleHoverIntentCheck();
        return;
    }
    if (approachTargetVisible(p)) {
        cancelHoverIntent();
        presentRail();
    } else {
        m_isHoveringTitle = m_isHoveringApproach = false;
        m_hoverIntentGate.reset();
    }
}
