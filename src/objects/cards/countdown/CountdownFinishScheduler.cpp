#include "objects/cards/countdown/CountdownFinishScheduler.h"

#include "platform/desktop/DesktopNotifications.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

CountdownFinishScheduler::CountdownFinishScheduler(NoteStore &store, Scheduler &scheduler,
                                                   DesktopNotifications &notifications,
                                                   SoundPlayer &sounds, Hooks hooks,
                                                   QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_notifications(notifications),
      m_sounds(sounds), m_hooks(std::move(hooks)),
      m_alarm(store, scheduler, [this] { reschedule(); }), m_lastSweep(scheduler.clock().now())
{
    connect(&m_notifications, &DesktopNotifications::actionInvoked, this,
            [this](const QString &key) {
                if (const auto note = m_noteOfBanner.constFind(key);
                    note != m_noteOfBanner.cend() && m_hooks.showNote)
                    m_hooks.showNote(*note, true);
            });
}

CountdownFinishScheduler::~CountdownFinishScheduler() = default;

void CountdownFinishScheduler::start(SystemSleepMonitor *sleep, ClockChangeMonitor *clockChanges)
{
    m_alarm.start(sleep, clockChanges);
    m_lastSweep = m_scheduler.clock().now();
    reschedule();
}

void CountdownFinishScheduler::stop()
{
    m_alarm.stop();
}
