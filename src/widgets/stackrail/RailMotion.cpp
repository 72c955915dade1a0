/*
 * Turns animation time into delayed, eased progress for a step callback, then calls a completion
 * once. run() and halt() drop the earlier callbacks first.
 */
#include "widgets/stackrail/RailMotion.h"


#include <algorithm>
#include <cmath>
#include <utility>

RailMotion::RailMotion(QObject *parent) : QAbstractAnimation(parent)
{
    connect(this, &QAbstractAnimation::finished, this, &RailMotion::finish);
}

void RailMotion::run(double delay, double seconds, const QEasingCurve &curve,
                     std::function<void(double)> step, std::function<void()> done)
{
    halt();
    m_delayMs = int(std::lround(std::max(0.0, delay) * 1000));
    m_lengthMs = int(std::lround(std::max(0.0, seconds) * 1000));
    m_curve = curve;
    m_step = std::move(step);
    m_done = std::move(done);
    if (m_lengthMs == 0 && m_delayMs == 0) {
        m_step(1);
        finish();
        return;
    }
    m_step(0);
    start();
}

void RailMotion::halt()
{
    // Cleared before stop(), so no signal from stopping can reach the old completion.
    m_step = nullptr;
    m_done = nullptr;
    stop();
}

void RailMotion::updateCurrentTime(int currentTime)
{
    if (!m_step)
        return;
    const int into = currentTime - m_delayMs;
    if (into <= 0) {
        m_step(0);
        return;
    }
    // With a delay of 100 and a length of 200, time 150 gives 50 / 200 = 0.25.
    const double linear = m_lengthMs > 0 ? std::min(1.0, double(into) / m_lengthMs) : 1.0;
    m_step(linear >= 1 ? 1.0 : m_curve.valueForProgress(linear));
}

void RailMotion::finish()
{
    m_step = nullptr;
    // Taken out before the call, so the completion may start a new run.
    if (auto done = std::exchange(m_done, nullptr))
        done();
}
