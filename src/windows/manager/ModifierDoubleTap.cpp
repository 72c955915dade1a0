#include "windows/manager/ModifierDoubleTap.h"

void ModifierDoubleTap::press(double at)
{
    if (!(m_firstReleaseAt && at - *m_firstReleaseAt <= maximumGapSeconds))
        m_firstReleaseAt.reset();
    m_pressStartedAt = at;
}

bool ModifierDoubleTap::release(double at)
{
    if (!m_pressStartedAt || at - *m_pressStartedAt > maximumTapSeconds) {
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
