/*
 * Derives the gear's angle from the time passed since the start, with one pending frame at a time.
 * A request for another angle drops that frame and starts from the angle reached so far; each step
 * then books the next frame until the duration is over.
 */
#include "widgets/GearSpin.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double sameRequest = 0.01;
constexpr double tooSmallToMove = 0.1;
constexpr double framesPerSecond = 60;

} // namespace

FloatingGearSpin::FloatingGearSpin(Scheduler &scheduler, std::function<void()> onFrame,
                                   QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_onFrame(std::move(onFrame))
{}

double FloatingGearSpin::easeOutBack(double t)
{
    constexpr double overshoot = 1.70158;
    const double u = t - 1;
    return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
}

void FloatingGearSpin::animateTo(double degrees)
{
    if (std::abs(degrees - m_target) > sameRequest) {
        m_target = degrees;
        stop();
    } else {
        // A repeated request ends here while its animation runs or once the angle is there;
        // otherwise it goes on below to start one.
        if (isAnimating() || std::abs(m_angle - degrees) <= sameRequest)
            return;
        m_target = degrees;
    }
    if (AccessibilitySettings::reduceMotion()) {
        m_angle = degrees;
        m_onFrame();
        return;
    }
    if (std::abs(degrees - m_angle) <= tooSmallToMove)
        return;
    m_startAngle = m_angle;
    m_startTime = m_scheduler.clock().monotonicNow();
    scheduleFrame();
}

void FloatingGearSpin::stop()
{
    m_frame.cancel();
    m_frame = {};
}

void FloatingGearSpin::scheduleFrame()
{
    m_frame = m_scheduler.schedule(Clock::seconds(1 / framesPerSecond), this, [this] { step(); });
}

void FloatingGearSpin::step()
{
    const std::chrono::duration<double> elapsed = m_scheduler.clock().monotonicNow() - m_startTime;
    const double t = std::min(elapsed.count() / duration, 1.0);
    m_angle = m_startAngle + (m_target - m_startAngle) * easeOutBack(t);
    if (t >= 1) {
        m_angle = m_target;
        m_frame = {};
        m_onFrame();
        return;
    }
    // Booked before the callback, so that isAnimating() is true inside it and a new request made
    // there cancels this frame.
    scheduleFrame();
    m_onFrame();
}
