/*
 * Steps a window from one frame to another by a tick that reschedules itself. Each step is
 * computed from elapsed clock time, so a late tick skips ahead instead of stretching the glide.
 * Both the last tick and the fallback set the exact target and call finish, which posts the
 * completion. Until that posted turn runs the glide stays active, so a start in between still
 * cancels it.
 */
#include "settings/window/PrefsWindowGlide.h"

#include "platform/time/Scheduler.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <chrono>

namespace {

constexpr double glideFrameSeconds = 1.0 / 60;
constexpr double glideFallbackSlackSeconds = 0.03;

PrefsWindowGlide *activeGlide = nullptr;
std::optional<Size> activeTarget;

double glideSecondsNow(const Scheduler &scheduler)
{
    return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
        .count();
}

double glideMix(double from, double to, double e)
{
    return from + (to - from) * e;
}

} // namespace

PrefsWindowGlide::PrefsWindowGlide(Scheduler &scheduler, FrameSetter setFrame,
                                   std::function<void()> completion)
    : m_scheduler(scheduler), m_setFrame(std::move(setFrame)), m_completion(std::move(completion))
{}

// The glide is a child of its window and can die with it mid-way, so the file's pointer and target
// must not outlive it.
PrefsWindowGlide::~PrefsWindowGlide()
{
    if (activeGlide == this) {
        activeGlide = nullptr;
        activeTarget.reset();
    }
}

PrefsWindowGlide *PrefsWindowGlide::active()
{
    return activeGlide;
}

std::optional<Size> PrefsWindowGlide::activeTargetSize()
{
    return activeTarget;
}

// tick may call this on its own glide, hence deleteLater and not delete.
void PrefsWindowGlide::cancelActive()
{
    if (!activeGlide)
        return;
    PrefsWindowGlide *glide = activeGlide;
    activeGlide = nullptr;
    activeTarget.reset();
    glide->release();
    glide->m_completionTurn.cancel();
    glide->deleteLater();
}

void PrefsWindowGlide::start(QWidget &window, const Rect &from, const Rect &target, double seconds)
{
    cancelActive();
    setParent(&window);
    activeGlide = this;
    activeTarget = target.size;
    m_window = &window;
    m_from = from;
    m_target = target;
    m_seconds = seconds;
    // tick divides by the duration, so zero or less goes straight to the target; the completion
    // still waits for its turn.
    if (seconds <= 0) {
        m_setFrame(window, target);
        finish();
        return;
    }
    m_startSeconds = glideSecondsNow(m_scheduler);
    m_frame = m_scheduler.schedule(Clock::seconds(glideFrameSeconds), this, [this] { tick(); });
    m_fallback = m_scheduler.schedule(Clock::seconds(seconds + glideFallbackSlackSeconds), this, [this] {
        if (activeGlide != this || !m_window)
            return;
        m_setFrame(*m_window, m_target);
        finish();
    });
}

void PrefsWindowGlide::tick()
{
    if (!m_window) {
        if (activeGlide == this)
            cancelActive();
        return;
    }
    const double t = std::clamp((glideSecondsNow(m_scheduler) - m_startSeconds) / m_seconds, 0.0, 1.0);
    // Smoothstep: at t = 0.25, e is 0.0625 * 2.5 = 0.15625, so a width going from 700 to 1340
    // stands at 800.
    const double e = t * t * (3 - 2 * t);
    if (t >= 1) {
        m_setFrame(*m_window, m_target);
        finish();
        return;
    }
    m_setFrame(*m_window, Rect(glideMix(m_from.minX(), m_target.minX(), e),
                               glideMix(m_from.minY(), m_target.minY(), e),
                               glideMix(m_from.width(), m_target.width(), e),
                               glideMix(m_from.height(), m_target.height(), e)));
    m_frame = m_scheduler.schedule(Clock::seconds(glideFrameSeconds), this, [this] { tick(); });
}

void PrefsWindowGlide::finish()
{
    if (activeGlide == this)
        activeTarget.reset();
    release();
    m_completionTurn = m_scheduler.post(this, [this] {
        if (activeGlide != this)
            return;
        // Cleared before the completion runs, so a glide started from there finds nothing to
        // cancel.
        activeGlide = nullptr;
        const std::function<void()> completion = std::move(m_completion);
        deleteLater();
        if (completion)
            completion();
    });
}

void PrefsWindowGlide::release()
{
    m_frame.cancel();
    m_fallback.cancel();
}
