/*
 * Turns a stream of pointer samples into delayed zone switches. Each sample is compared with the
 * one before to get a speed, the speed picks the dwell, and the scheduled work then makes the
 * switch and emits the signal.
 */
#include "model/popover/PopoverZoneDwell.h"

#include "platform/time/Scheduler.h"

#include <chrono>
#include <cmath>
#include <utility>

PopoverZoneDwell::PopoverZoneDwell(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{
}

PopoverZoneDwell::~PopoverZoneDwell()
{
    m_pending.cancel();
}

double PopoverZoneDwell::delayFor(double speed)
{
    // A NaN or infinite speed takes the short dwell, as does exactly 700.
    return std::isfinite(speed) && speed > fastSpeed ? fastDelay : slowDelay;
}

void PopoverZoneDwell::requestZone(PopoverMenuZone zone, Point pointer, bool holdAlertOpen)
{
    if (holdAlertOpen)
        return;
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    const auto remember = [&] {
        m_lastLocation = pointer;
        m_lastTime = now;
    };
    if (zone == m_activeZone) {
        remember();
        return;
    }
    double speed = 0;
    // Without an earlier sample, or with no time passed, the speed stays 0, which also avoids
    // dividing by zero.
    if (m_lastLocation && m_lastTime && now > *m_lastTime) {
        const double seconds = std::chrono::duration<double>(now - *m_lastTime).count();
        speed = std::hypot(pointer.x - m_lastLocation->x, pointer.y - m_lastLocation->y) /
                seconds;
    }
    // Every further move restarts the dwell. 30 points in 0.03 s is 1000 points per second, so the
    // switch waits 0.1 s.
    m_pending.cancel();
    m_pending = m_scheduler.schedule(Clock::seconds(delayFor(speed)), this,
                                     [this, zone] { setActiveZone(zone); });
    remember();
}

void PopoverZoneDwell::cancelZoneDwell()
{
    m_pending.cancel();
    m_pending = {};
    m_lastLocation.reset();
    m_lastTime.reset();
}

void PopoverZoneDwell::returnToTop(bool holdAlertOpen)
{
    if (holdAlertOpen)
        return;
    cancelZoneDwell();
    setActiveZone(PopoverMenuZone::top);
}

void PopoverZoneDwell::setActiveZone(PopoverMenuZone zone)
{
    if (std::exchange(m_activeZone, zone) != zone)
        Q_EMIT activeZoneChanged(zone);
}
