#pragma once

#include "model/popover/PopoverModes.h"
#include "model/values/Geometry.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <optional>

class Scheduler;

// Which zone of the popover's controls face is at full strength. Moving into the other zone
// switches after a dwell: a pointer flying through (faster than 700 points per second) waits
// 0.1 s, a slow one 0.02 s, so a pass over the bottom zone on the way out does not flash it.
// Nothing changes while a hold-to-confirm alert is open. Used by the popover's controls face.
class PopoverZoneDwell final : public QObject
{
    Q_OBJECT

public:
    static constexpr double fastSpeed = 700;
    static constexpr double fastDelay = 0.1;
    static constexpr double slowDelay = 0.02;

    explicit PopoverZoneDwell(Scheduler &scheduler, QObject *parent = nullptr);
    ~PopoverZoneDwell() override;

    // The dwell for a pointer speed in points per second; one not known waits the short one.
    static double delayFor(double speed);

    PopoverMenuZone activeZone() const { return m_activeZone; }
    bool isSwitchPending() const { return m_pending.isPending(); }

    // Every pointer movement inside a zone, at a point in screen points. A switch already under
    // way is left to run, even when the pointer is back in the active zone.
    void requestZone(PopoverMenuZone zone, Point pointer, bool holdAlertOpen);
    // Drops the pending switch and the last pointer sample.
    void cancelZoneDwell();
    // The pointer left the controls face, or the face switched: the top zone at once.
    void returnToTop(bool holdAlertOpen);

Q_SIGNALS:
    void activeZoneChanged(PopoverMenuZone zone);

private:
    void setActiveZone(PopoverMenuZone zone);

    Scheduler &m_scheduler;
    PopoverMenuZone m_activeZone = PopoverMenuZone::top;
    ScheduledWork m_pending;
    std::optional<Point> m_lastLocation;
    std::optional<Clock::Instant> m_lastTime;
};
