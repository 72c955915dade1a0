/*
 * Runs the marquee's auto-scroll from a repeating 16 ms timer. update() starts or stops the timer
 * by the current speed, and each tick works the speed out again from the latest viewport, pointer
 * and inset, so these can change during a run. The scroll position is read anew for each frame and
 * not remembered, so scrolling from elsewhere is taken into account.
 */
#include "library/cards/MarqueeAutoScroller.h"

#include "library/cards/MarqueeAutoScroll.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>

MarqueeAutoScroller::MarqueeAutoScroller(const Clock &clock, ReadPosition readPosition,
                                         OnScroll onScroll)
    : m_clock(clock), m_readPosition(std::move(readPosition)), m_onScroll(std::move(onScroll))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(std::chrono::milliseconds(16));
    // This class is no QObject, so the timer serves as the connection's context and the connection
    // ends with it.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { frame(); });
}

double MarqueeAutoScroller::scrollVelocity() const
{
    return MarqueeAutoScroll::scrollVelocity(m_viewport, m_pointer, m_topChromeInset);
}

void MarqueeAutoScroller::update()
{
    if (scrollVelocity() != 0)
        start();
    else
        stop();
}

void MarqueeAutoScroller::start()
{
    if (m_timer.isActive())
        return;
    // A stamp from an earlier run would make the pause between runs count as frame time.
    m_lastStamp.reset();
    m_timer.start();
}

void MarqueeAutoScroller::stop()
{
    m_timer.stop();
    m_lastStamp.reset();
}

void MarqueeAutoScroller::frame()
{
    const double velocity = scrollVelocity();
    // The position is asked for only when there is a speed, so both reasons to end the run meet in
    // one empty value.
    const std::optional<MarqueeScrollPosition> position =
        velocity != 0 ? m_readPosition() : std::nullopt;
    if (!position) {
        stop();
        return;
    }
    const double stamp =
        std::chrono::duration<double>(m_clock.monotonicNow().time_since_epoch()).count();
    const double step = MarqueeAutoScroll::frameStep(m_lastStamp, stamp);
    // Stored even if nothing moves below, so the next step covers one frame and not the whole wait
    // at an edge.
    m_lastStamp = stamp;
    const double offset = MarqueeAutoScroll::nextScrollOffset(position->offset, velocity, step,
                                                              position->largestOffset);
    const double delta = offset - position->offset;
    if (std::abs(delta) <= MarqueeAutoScroll::negligibleMove)
        return;
    // Comes last because the callback may stop the run, and nothing after it may rely on the run's
    // state.
    m_onScroll(offset, delta);
}
