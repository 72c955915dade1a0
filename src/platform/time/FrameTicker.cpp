/*
 * Ticks form a chain of single works: each one schedules its successor only after the handler has
 * answered true.
 */
#include "platform/time/FrameTicker.h"

#include "platform/time/Scheduler.h"

void FrameTicker::start(Scheduler &scheduler, std::function<bool(int tick)> onTick)
{
    stop();
    m_onTick = std::move(onTick);
    m_ticks = 0;
    scheduleNext(scheduler);
}

void FrameTicker::stop()
{
    ++m_run;
    m_next.cancel();
    m_next = {};
}

void FrameTicker::scheduleNext(Scheduler &scheduler)
{
    if (!m_context)
        return;
    m_next = scheduler.schedule(Clock::seconds(1 / ticksPerSecond), m_context,
                                [this, scheduler = &scheduler, run = m_run] {
                                    if (run != m_run)
                                        return;
                                    m_next = {};
                                    // The handler may stop or restart the run.
                                    const std::function<bool(int)> onTick = m_onTick;
                                    // The count rises before the call, so the first tick is 1. A
                                    // handler that called start() has moved m_run on, and its
                                    // answer is ignored: the new run already has a tick scheduled.
                                    if (onTick && onTick(++m_ticks) && run == m_run)
                                        scheduleNext(*scheduler);
                                });
}
