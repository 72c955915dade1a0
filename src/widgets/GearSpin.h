#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <functional>

class Scheduler;

// The rotation of a settings gear that turns a little while hovered: eases toward the
// requested angle with a short overshooting animation at display rate, or jumps there under
// Reduce Motion. Views ask for 26 degrees on hover and 0 otherwise, often on every redraw;
// repeating a request is cheap and never restarts a running animation.
class FloatingGearSpin : public QObject
{
    Q_OBJECT

public:
    static constexpr double duration = 0.35;
    static constexpr double hoverAngle = 26;

    // `onFrame` runs after every change of the angle.
    FloatingGearSpin(Scheduler &scheduler, std::function<void()> onFrame,
                     QObject *parent = nullptr);

    double angle() const { return m_angle; }
    double target() const { return m_target; }
    bool isAnimating() const { return m_frame.isPending(); }
    void animateTo(double degrees);

    // The overshooting ease-out of progress t in 0...1: 0 at the start, exactly 1 at the end,
    // about 10 % beyond on the way.
    static double easeOutBack(double t);

private:
    void stop();
    void scheduleFrame();
    void step();

    Scheduler &m_scheduler;
    std::function<void()> m_onFrame;
    double m_angle = 0;
    double m_target = 0;
    double m_startAngle = 0;
    Clock::Instant m_startTime;
    ScheduledWork m_frame;
};
