#pragma once

#include "editor/inline/TallyGeometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QUuid>

class Scheduler;
class TallyController;

// Holding a tally's minus or plus button: one step at once, the next 0.4 s after the press,
// then one every 0.08 s while the button stays down inside the widened zone, the text stays
// editable and the tally stays in the text. Runs on the scheduler, with no event loop of its
// own: the view feeds it the pointer and ends it on release, a key or leaving the zone. The
// whole hold is one undo step and one change report. Ending it twice does nothing.
class TallyStepHold final
{
public:
    static constexpr double firstRepeatDelay = 0.4;
    static constexpr double repeatInterval = 0.08;

    // `tracking` is the pressed zone in viewport coordinates, already widened.
    TallyStepHold(TallyController &controller, Scheduler &scheduler, const QUuid &id,
                  TallyGeometry::Zone zone, const QRectF &tracking);
    ~TallyStepHold();
    TallyStepHold(const TallyStepHold &) = delete;
    TallyStepHold &operator=(const TallyStepHold &) = delete;

    bool isActive() const { return m_active; }
    const QUuid &tallyID() const { return m_id; }
    // Leaving the zone ends the hold; coming back does not resume it.
    void pointerMoved(const QPointF &viewportPoint);
    void end();

private:
    void repeat();
    bool mayGoOn() const;

    TallyController &m_controller;
    Scheduler &m_scheduler;
    QUuid m_id;
    qint64 m_delta;
    QRectF m_tracking;
    bool m_active = true;
    QObject m_context;
    ScheduledWork m_next;
};
