#pragma once

#include "platform/time/ScheduledWork.h"

#include <functional>

class QObject;
class Scheduler;

// How long the pointer rests on a desktop bubble before its Spring corner buttons show: the
// dwell, 0.85 s anywhere on the bubble, or the zone wait, 0.18 s with the pointer held near a
// button's place, for a pointer aimed straight at one. Once elapsed it stays so until cancelled
// (the pointer leaves, the buttons are withdrawn). Both waits run on the Scheduler and end with
// their context. Main thread.
class CornerButtonDwell
{
public:
    static constexpr double dwellSeconds = 0.85;
    static constexpr double zoneSeconds = 0.18;

    // `onElapsed` runs when either wait ends; the zone's only while `stillWanted` answers true
    // then.
    CornerButtonDwell(Scheduler &scheduler, QObject &context, std::function<void()> onElapsed,
                      std::function<bool()> stillWanted);

    // Nothing while the dwell runs or has elapsed.
    void start();
    // Near a button the zone wait starts unless it runs; away from every button it is dropped.
    void trackZone(bool nearButton);
    // Both waits dropped, and the elapsed rest forgotten.
    void cancel();
    bool hasElapsed() const { return m_elapsed; }

private:
    void elapse();

    Scheduler &m_scheduler;
    QObject &m_context;
    std::function<void()> m_onElapsed;
    std::function<bool()> m_stillWanted;
    ScheduledWork m_dwell;
    ScheduledWork m_zone;
    bool m_elapsed = false;
};
