/*
 * Runs two independent waits that both finish in elapse(). It sets m_elapsed before the callback,
 * so hasElapsed() is already true inside it, and cancel() makes a new rest possible.
 */
#include "widgets/bubbles/CornerButtonDwell.h"

#include "platform/time/Scheduler.h"

CornerButtonDwell::CornerButtonDwell(Scheduler &scheduler, QObject &context,
                                     std::function<void()> onElapsed,
                                     std::function<bool()> stillWanted)
    : m_scheduler(scheduler), m_context(context), m_onElapsed(std::move(onElapsed)),
      m_stillWanted(std::move(stillWanted))
{}

void CornerButtonDwell::start()
{
    if (m_dwell.isPending() || m_elapsed)
        return;
    m_dwell = m_scheduler.schedule(Clock::seconds(dwellSeconds), &m_context, [this] { elapse(); });
}

void CornerButtonDwell::trackZone(bool nearButton)
{
    if (!nearButton) {
        m_zone.cancel();
        return;
    }
    // Further moves near the button do not restart the wait, so it counts from the pointer's
    // arrival.
    if (m_zone.isPending())
        return;
    m_zone = m_scheduler.schedule(Clock::seconds(zoneSeconds), &m_context, [this] {
        // A zone wait no longer wanted leaves a running dwell to go on.
        if (!m_stillWanted())
            return;
        // Otherwise the dwell would elapse as well: a zone entered at 0.4 s ends at 0.58 s, ahead
        // of the dwell's 0.85 s.
        m_dwell.cancel();
        elapse();
    });
}

void CornerButtonDwell::cancel()
{
    m_dwell.cancel();
    m_zone.cancel();
    m_elapsed = false;
}

void CornerButtonDwell::elapse()
{
    m_elapsed = true;
    m_onElapsed();
}
