#include "windows/manager/ModifierDoubleTap.h"

namespace {

// The limits hold inclusively for times read in whole milliseconds: 2.41 - 2.16 is a hair over
// 0.25 in binary fractions.
constexpr double slack = 1e-9;

} // namespace

void ModifierDoubleTap::press(double at)
{
    if (!(m_firstReleaseAt && at - *m_firstReleaseAt <= maximumGapSeconds + slack))
        m_firstReleaseAt.reset();
    m_pressStartedAt = at;
}

bool ModifierDoubleTap::release(double at)
{
    if (!m_pressStartedAt || at - *m_pressStartedAt > maximumTapSeconds + slack) {
        reset();
        return false;
    }
    if (!m_firstReleaseAt) {
        m_firstReleaseAt = at;
        m_pressStartedAt.reset();
        return false;
    }
    reset();
    return true;
}

void ModifierDoubleTap::reset()
{
    m_pressStartedAt.reset();
    m_firstReleaseAt.reset();
}
