#include "windows/surfacing/SurfacedWindowFadeIn.h"

#include "platform/time/Scheduler.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QEasingCurve>
#include <algorithm>
#include <chrono>

namespace {

constexpr double frameSeconds = 1.0 / 60;

double secondsOf(const Scheduler &scheduler)
{
    return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
        .count();
}

// The usual ease-out: quick at first, settling at the end.
QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

} // namespace

void SurfacedWindowFadeIn::start(NoteWindow &window, Scheduler &scheduler,
                                 std::function<void()> finished)
{
    for (SurfacedWindowFadeIn *older :
         window.findChildren<SurfacedWindowFadeIn *>(Qt::FindDirectChildrenOnly)) {
        older->m_tick.cancel();
        delete older;
    }
    new SurfacedWindowFadeIn(window, scheduler, std::move(finished));
}

SurfacedWindowFadeIn::SurfacedWindowFadeIn(NoteWindow &window, Scheduler &scheduler,
                                           std::function<void()> finished)
    : QObject(&window),
      m_window(window),
      m_scheduler(scheduler),
      m_finished(std::move(finished)),
      m_startedAt(secondsOf(scheduler)),
      m_startAlpha(window.alphaValue())
{
    m_tick = m_scheduler.schedule(Clock::seconds(frameSeconds), this, [this] { tick(); });
}

void SurfacedWindowFadeIn::tick()
{
    static const QEasingCurve curve = easeOut();
    const double progress =
        std::clamp((secondsOf(m_scheduler) - m_startedAt) / durationSeconds, 0.0, 1.0);
    m_window.setAlphaValue(m_startAlpha + (1 - m_startAlpha) * curve.valueForProgress(progress));
    if (progress < 1) {
        m_tick = m_scheduler.schedule(Clock::seconds(frameSeconds), this, [this] { tick(); });
        return;
    }
    const std::function<void()> finished = std::move(m_finished);
    deleteLater();
    if (finished)
        finished();
}
