/*
 * Forwards each frame's timestamp to the tick closure and turns two timestamps into a bounded time
 * step; an empty closure answers false, which ends the ticking.
 */
#include "stacks/drag/DisplayLinkProxy.h"

#include <algorithm>

namespace {

constexpr double firstFrameStep = 1.0 / 60;
constexpr double shortestFrameStep = 1.0 / 240;
constexpr double longestFrameStep = 1.0 / 15;

} // namespace

DisplayLinkProxy::DisplayLinkProxy(Tick onTick) : m_onTick(std::move(onTick)) {}

bool DisplayLinkProxy::fire(double timestamp) const
{
    return m_onTick && m_onTick(timestamp);
}

double DisplayLinkProxy::frameStep(double previous, double timestamp)
{
    if (previous == 0)
        return firstFrameStep;
    // A gap of 0.5 s counts as 1/15 s, and a timestamp equal to or before the previous one as
    // 1/240 s, so the step is always positive.
    return std::clamp(timestamp - previous, shortestFrameStep, longestFrameStep);
}
