/*
 * Moves one number over time. A new target starts a tween from the current value, each tween step
 * goes through set(), and set() calls the frame callback only when the number changed. An
 * animation without a duration skips the tween and jumps.
 */
#include "settings/welcome/WelcomeAnimatedValue.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"
#include "widgets/ScheduledTween.h"

WelcomeAnimation WelcomeAnimation::easeIn(double seconds)
{
    return {seconds, easeInCurve()};
}

WelcomeAnimation WelcomeAnimation::easeOut(double seconds)
{
    return {seconds, easeOutCurve()};
}

WelcomeAnimation WelcomeAnimation::easeInOut(double seconds)
{
    return {seconds, easeInEaseOutCurve()};
}

WelcomeAnimation WelcomeAnimation::spring(const SpringEasing &spring)
{
    return {spring.seconds, spring.curve};
}

WelcomeAnimation WelcomeAnimation::quickSpring()
{
    return spring(SpringEasings::spring<180, 85>());
}

WelcomeAnimatedValue::WelcomeAnimatedValue(Scheduler &scheduler, double value,
                                           std::function<void()> onFrame, QObject *parent)
    : QObject(parent), m_tween(new ScheduledTween(
                           scheduler, [this](double v) { set(v); }, this)),
      m_onFrame(std::move(onFrame)), m_value(value), m_target(value)
{}

bool WelcomeAnimatedValue::isMoving() const
{
    return m_tween->isRunning();
}

void WelcomeAnimatedValue::follow(double target, const WelcomeAnimation &animation)
{
    // Compares with the target, not the current value, so repeating a call mid-way does not
    // restart the curve.
    if (target == m_target)
        return;
    run(m_value, target, animation);
}

void WelcomeAnimatedValue::run(double from, double to, const WelcomeAnimation &animation)
{
    // The target is stored before set() runs the callback, which can then already read the new
    // one. The old tween stops before the start value is written, so it cannot write over it.
    m_target = to;
    m_tween->stop();
    if (!animation.animates()) {
        set(to);
        return;
    }
    set(from);
    m_tween->start(from, to, animation.seconds, animation.curve);
}

void WelcomeAnimatedValue::set(double value)
{
    if (!assignIfChanged(m_value, value))
        return;
    if (m_onFrame)
        m_onFrame();
}
