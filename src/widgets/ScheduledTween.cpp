/*
 * Turns the time passed since the start into an eased value, so late frames skip ahead instead of
 * slowing the tween. Each step books the next frame until the duration is over; then it reports
 * the target and runs the finish callback. A stop cancels the one pending frame.
 */
#include "widgets/ScheduledTween.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QWidget>
#include <algorithm>
#include <utility>

namespace {

constexpr double scheduledTweenFramesPerSecond = 60;

} // namespace

ScheduledTween::ScheduledTween(Scheduler &scheduler, std::function<void(double)> onValue,
                               QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_onValue(std::move(onValue))
{}

void ScheduledTween::startOrJump(double from, double to, double seconds,
                                 const QEasingCurve &easing)
{
    if (!AccessibilitySettings::reduceMotion())
        return start(from, to, seconds, easing);
    stop();
    m_onValue(to);
}

ScheduledTween *ScheduledTween::redrawing(Scheduler &scheduler, QWidget &widget, double &value)
{
    // The widget is the parent and deletes the tween, so both references hold as long as the value
    // lives in the widget.
    return new ScheduledTween(
        scheduler,
        [&widget, &value](double amount) {
            value = amount;
            widget.update();
        },
        &widget);
}

void ScheduledTween::start(double from, double to, double seconds, const QEasingCurve &easing,
                           std::function<void()> onFinished)
{
    stop();
    m_from = from;
    m_to = to;
    m_seconds = seconds;
    m_easing = easing;
    m_onFinished = std::move(onFinished);
    m_startTime = m_scheduler.clock().monotonicNow();
    scheduleFrame();
}

void ScheduledTween::stop()
{
    m_frame.cancel();
    m_frame = {};
    m_onFinished = {};
}

void ScheduledTween::scheduleFrame()
{
    m_frame = m_scheduler.schedule(Clock::seconds(1 / scheduledTweenFramesPerSecond), this,
                                   [this] { step(); });
}

void ScheduledTween::step()
{
    const std::chrono::duration<double> elapsed = m_scheduler.clock().monotonicNow() - m_startTime;
    // A duration of zero or less goes to the target on the first frame.
    const double t = m_seconds > 0 ? std::min(elapsed.count() / m_seconds, 1.0) : 1.0;
    if (t < 1) {
        // Booked before the callback, so that a stop or new start made there acts on this frame;
        // booked after, it would bring the tween back.
        scheduleFrame();
        m_onValue(m_from + (m_to - m_from) * m_easing.valueForProgress(t));
        return;
    }
    m_frame = {};
    m_onValue(m_to);
    // The callback may start the next tween.
    if (auto finished = std::exchange(m_onFinished, {}))
        finished();
}
