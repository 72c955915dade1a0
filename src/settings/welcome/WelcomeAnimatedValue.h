#pragma once

#include <QtCore/QEasingCurve>
#include <QtCore/QObject>
#include <functional>

class Scheduler;
class ScheduledTween;
struct SpringEasing;

// How a change of the welcome window moves what it draws: eased over a time, sprung, or at
// once (no time).
struct WelcomeAnimation
{
    double seconds = 0;
    QEasingCurve curve;

    bool animates() const { return seconds > 0; }
    static WelcomeAnimation none() { return {}; }
    static WelcomeAnimation easeIn(double seconds);
    static WelcomeAnimation easeOut(double seconds);
    static WelcomeAnimation easeInOut(double seconds);
    static WelcomeAnimation spring(const SpringEasing &spring);
    // The dots' and the appearance tiles' spring.
    static WelcomeAnimation quickSpring();
};

// One number the welcome window draws, heading for its target the way the change that set the
// target asks. A new target mid-way starts from where the number is; a spring may overshoot.
class WelcomeAnimatedValue final : public QObject
{
    Q_OBJECT

public:
    // `onFrame` runs whenever the number moves.
    WelcomeAnimatedValue(Scheduler &scheduler, double value, std::function<void()> onFrame,
                         QObject *parent);

    double value() const { return m_value; }
    double target() const { return m_target; }
    bool isMoving() const;
    // Nothing when the target is already the one being followed.
    void follow(double target, const WelcomeAnimation &animation);
    // From `from` to `to` again, whatever it was doing.
    void run(double from, double to, const WelcomeAnimation &animation);

private:
    void set(double value);

    ScheduledTween *m_tween;
    std::function<void()> m_onFrame;
    double m_value;
    double m_target;
};
