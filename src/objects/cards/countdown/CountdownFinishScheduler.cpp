/*
 * Wires the sweep to its alarm: each firing calls reschedule, which works on the window that
 * begins at m_lastSweep.
 */
#include "objects/cards/countdown/CountdownFinishScheduler.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

CountdownFinishScheduler::CountdownFinishScheduler(NoteStore &store, Scheduler &scheduler,
                                                   CountdownNotices &notices, SoundPlayer &sounds,
                                                   Hooks hooks, QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_notices(notices),
      m_sounds(sounds), m_hooks(std::move(hooks)),
      m_alarm(store, scheduler, [this] { reschedule(); }), m_lastSweep(scheduler.clock().now())
{
}

CountdownFinishScheduler::~CountdownFinishScheduler() = default;

void CountdownFinishScheduler::start(SystemSleepMonitor *sleep, ClockChangeMonitor *clockChanges)
{
    m_alarm.start(sleep, clockChanges);
    // Has to precede the sweep, or its window would reach back to the construction or an earlier
    // run.
    m_lastSweep = m_scheduler.clock().now();
    reschedule();
}

// Only the alarm ends here; the retained copies and the last hand-over stay for a later start.
void CountdownFinishScheduler::stop()
{
    m_alarm.stop();
}
