#include "platform/time/ManualClock.h"

#include <QtCore/QtGlobal>

// Monotonic time starts away from zero so that an instant before the first one exists.
ManualClock::ManualClock(Date wallTime)
    : m_monotonic(std::chrono::hours(1)), m_suspendAware(std::chrono::hours(1)), m_wallSet(wallTime)
{}

void ManualClock::advance(Duration by)
{
    Q_ASSERT(by >= Duration::zero());
    m_monotonic += by;
    m_suspendAware += by;
    m_wallMoved += by;
}

void ManualClock::sleep(Duration by)
{
    Q_ASSERT(by >= Duration::zero());
    m_suspendAware += by;
    m_wallMoved += by;
}

Date ManualClock::now() const
{
    return m_wallSet.addingSeconds(std::chrono::duration<double>(m_wallMoved).count());
}
