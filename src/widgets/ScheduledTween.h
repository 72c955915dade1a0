#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QObject>
#include <functional>

class QWidget;
class Scheduler;

// A number eased from one value to another at display rate, its frames timed by a Scheduler so
// tests step it with a manual clock. The first frame comes one frame after the start, so the
// caller holds the start value; starting again replaces a running tween without finishing it;
// the last frame lands exactly on the target.
class ScheduledTween : public QObject
{
    Q_OBJECT

public:
    ScheduledTween(Scheduler &scheduler, std::function<void(double)> onValue,
                   QObject *parent = nullptr);
    // A tween that writes each frame into `value` and repaints `widget`, which owns it.
    static ScheduledTween *redrawing(Scheduler &scheduler, QWidget &widget, double &value);

    void start(double from, double to, double seconds, const QEasingCurve &easing,
               std::function<void()> onFinished = {});
    // As start, but with Reduce Motion on the value goes to `to` at once.
    void startOrJump(double from, double to, double seconds, const QEasingCurve &easing);
    // Leaves the value where it is; the finish callback never runs.
    void stop();
    bool isRunning() const { return m_frame.isPending(); }

private:
    void scheduleFrame();
    void step();

    Scheduler &m_scheduler;
    std::function<void(double)> m_onValue;
    std::function<void()> m_onFinished;
    QEasingCurve m_easing;
    double m_from = 0;
    double m_to = 0;
    double m_seconds = 0;
    Clock::Instant m_startTime;
    ScheduledWork m_frame;
};
