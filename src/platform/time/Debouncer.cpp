/*
 * Each poke swaps the pending run for a new one, so a burst ends in a single call of the action.
 */
#include "platform/time/Debouncer.h"

#include "platform/time/Scheduler.h"

Debouncer::Debouncer(Scheduler &scheduler, QObject *context, Clock::Duration delay,
                     std::function<void()> action)
    : m_scheduler(scheduler), m_context(context), m_delay(delay), m_action(std::move(action))
{}

Debouncer::~Debouncer()
{
    cancel();
}

void Debouncer::poke(Clock::Duration alreadyWaited)
{
    m_pending.cancel();
    if (!m_context)
        return;
    // With a delay of 300 ms and 500 ms already waited, the wait is zero, not negative.
    m_pending = m_scheduler.schedule(std::max(m_delay - alreadyWaited, Clock::Duration::zero()),
                                     m_context, [this] { m_action(); });
}

void Debouncer::cancel()
{
    m_pending.cancel();
}

void Debouncer::flush()
{
    if (!m_pending.isPending())
        return;
    // Cancelled first, so the delay's end does not run the action again.
    m_pending.cancel();
    m_action();
}
