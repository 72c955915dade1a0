#include "objects/cards/CountdownFinishScheduler.h"

#include "platform/desktop/DesktopNotifications.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SystemSleepMonitor.h"
#include "store/NoteStore.h"

CountdownFinishScheduler::CountdownFinishScheduler(NoteStore &store, Scheduler &scheduler,
                                                   DesktopNotifications &notifications,
                                                   SoundPlayer &sounds, Hooks hooks,
                                                   QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_notifications(notifications),
      m_sounds(sounds), m_hooks(std::move(hooks)), m_lastSweep(scheduler.clock().now())
{
    connect(&m_notifications, &DesktopNotifications::actionInvoked, this,
            [this](const QString &key) {
                if (const auto note = m_noteOfBanner.constFind(key);
                    note != m_noteOfBanner.cend() && m_hooks.showNote)
                    m_hooks.showNote(*note, true);
            });
}

CountdownFinishScheduler::~CountdownFinishScheduler() = default;

void CountdownFinishScheduler::start(std::unique_ptr<SystemSleepMonitor> sleep,
                                     std::unique_ptr<ClockChangeMonitor> clockChanges)
{
    stop();
    m_sleep = std::move(sleep);
    m_clockChanges = std::move(clockChanges);
    m_lastSweep = m_scheduler.clock().now();

    m_connections << connect(&m_store, &NoteStore::notesChanged, this,
                             &CountdownFinishScheduler::sweepAfterStoreChange);
    if (m_sleep && m_sleep->isAvailable())
        m_connections << connect(m_sleep.get(), &SystemSleepMonitor::didWake, this,
                                 &CountdownFinishScheduler::sweepAfterTimeMoved);
    else
        sweepEveryMinute();
    if (m_clockChanges) {
        // Targets the clock jumped over count as finished: the user is told late, never not at all.
        for (auto signal : {&ClockChangeMonitor::systemClockChanged,
                            &ClockChangeMonitor::timeZoneChanged, &ClockChangeMonitor::dayChanged})
            m_connections << connect(m_clockChanges.get(), signal, this,
                                     &CountdownFinishScheduler::sweepAfterTimeMoved);
    }
    reschedule();
}

void CountdownFinishScheduler::stop()
{
    m_queuedStoreSweep.cancel();
    m_minuteSweep.cancel();
    cancelTimer();
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_sleep.reset();
    m_clockChanges.reset();
}

void CountdownFinishScheduler::cancelTimer()
{
    m_timer.cancel();
    m_armedDate.reset();
}

void CountdownFinishScheduler::sweepAfterStoreChange()
{
    // A burst of changes in one turn is one sweep, run once the store has applied them all.
    if (!m_queuedStoreSweep.isPending())
        m_queuedStoreSweep = m_scheduler.post(this, [this] { reschedule(); });
}

void CountdownFinishScheduler::sweepAfterTimeMoved()
{
    // The armed timer counted time the machine slept through, or a clock that was set.
    cancelTimer();
    reschedule();
}

void CountdownFinishScheduler::sweepEveryMinute()
{
    m_minuteSweep =
        m_scheduler.schedule(Clock::seconds(sweepWithoutWakeSignalSeconds), this, [this] {
            sweepEveryMinute();
            sweepAfterTimeMoved();
        });
}
