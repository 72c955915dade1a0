#pragma once

#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class ClockChangeMonitor;
class NoteStore;
class Scheduler;
class SystemSleepMonitor;

// What the finish schedulers of timed cards share: one alarm armed for a wall-clock date, and
// the moments that call for a fresh look at the notes. A burst of note changes in one turn is
// one look; waking from sleep, a clock that was set, a new time zone and midnight drop the
// armed alarm first, since it counted time that no longer holds. Where waking goes unreported,
// or until the monitor knows whether it is, the time is looked at every minute. Main thread only.
// It sits in the store rather than beside the cards because the Spring's snooze uses it too.
class FinishAlarm final : public QObject
{
    Q_OBJECT

public:
    // An alarm armed within this of the next date is kept.
    static constexpr double keepWithinSeconds = 0.5;
    static constexpr double shortestWaitSeconds = 0.1;
    // Longer waits are armed in parts, each ending in a fresh look: a far date can neither
    // overflow a timer nor drift with a clock set meanwhile.
    static constexpr double longestWaitSeconds = 86400;
    static constexpr double sweepWithoutWakeSignalSeconds = 60;

    // `look` is the owner's evaluation; it arms the alarm again with what it finds.
    FinishAlarm(NoteStore &store, Scheduler &scheduler, std::function<void()> look,
                QObject *parent = nullptr);
    ~FinishAlarm() override;

    // Follows the store and the monitors (either may be null or go away first). A second start
    // replaces the first. Does not look by itself.
    void start(SystemSleepMonitor *sleep, ClockChangeMonitor *clockChanges);
    // Cancels the alarm, drops the monitors and any look already queued.
    void stop();

    // Arms for the date, or cancels without one; a date that is not finite arms nothing.
    void arm(std::optional<Date> fireDate);
    void cancel();
    // The date the alarm was armed for, and when it fires: then, or a day after the arming
    // when that is sooner.
    std::optional<Date> armedDate() const { return m_armedDate; }
    std::optional<Date> firesAt() const { return m_firesAt; }
    Scheduler &scheduler() const { return m_scheduler; }

private:
    void lookAfterStoreChange();
    void lookAfterTimeMoved();
    void lookEveryMinute();

    NoteStore &m_store;
    Scheduler &m_scheduler;
    std::function<void()> m_look;
    QList<QMetaObject::Connection> m_connections;
    ScheduledWork m_alarm;
    std::optional<Date> m_armedDate;
    std::optional<Date> m_firesAt;
    ScheduledWork m_queuedStoreLook;
    ScheduledWork m_minuteLook;
};
