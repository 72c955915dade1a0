#pragma once

#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class ClockChangeMonitor;
class FinishAlarm;
class NoteStore;
class ReminderNotificationCenter;
class ReminderServices;
class Scheduler;
class SystemSleepMonitor;
struct PendingReminderEntry;

// Makes the reminders of every note go off while the program runs, with one alarm armed for
// the earliest. A reminder that came due has its notifications withdrawn, its note brought
// forward and its sound played (one sound for a burst that comes due together), and then
// moves to its next occurrence or, firing once, leaves its note. Every change of the notes,
// waking, a set clock, another time zone and midnight look again; the pending reminders go to
// the notification centre whenever what it would show changed. Paused reminders and those
// whose anchor went are passed over. Main thread only.
class ReminderScheduler final : public QObject
{
    Q_OBJECT

public:
    using PlaySound = std::function<void(ReminderSound)>;

    ReminderScheduler(NoteStore &store, Scheduler &scheduler,
                      ReminderNotificationCenter &notifications, PlaySound playSound,
                      QObject *parent = nullptr);
    ~ReminderScheduler() override;

    // Follows the store, the monitors (either may be null; the caller keeps them) and the
    // window manager (a QObject, held weakly; may be null), then looks. A second start
    // replaces the first.
    void start(ReminderServices *windows, SystemSleepMonitor *sleep,
               ClockChangeMonitor *clockChanges);
    void stop();
    // Fires what is due, arms the alarm for the next date and publishes what changed.
    void reschedule();
    // The next look publishes whatever is pending.
    void forceRepublish() { m_lastSnapshot = 0; }

    std::optional<Date> armedDate() const;
    // The reminders still to fire with their notes' titles, as the desktop is told of them.
    QList<PendingReminderEntry> pendingSystemEntries() const;

private:
    struct Due
    {
        QUuid noteID;
        QUuid reminderID;
    };

    void enqueue(const QList<Due> &due);
    void drainFireQueue();
    bool fireReminder(const Due &due, bool allowSound);
    void realignAfterTimeZoneChange();
    void afterTimeMoved(bool zoneChanged);

    NoteStore &m_store;
    Scheduler &m_scheduler;
    ReminderNotificationCenter &m_notifications;
    PlaySound m_playSound;
    std::unique_ptr<FinishAlarm> m_alarm;
    ReminderServices *m_windows = nullptr;
    QPointer<QObject> m_windowsAlive;
    QList<QMetaObject::Connection> m_connections;
    size_t m_lastSnapshot = 0;
    QList<Due> m_fireQueue;
    QSet<QUuid> m_queuedReminderIDs;
    bool m_isDraining = false;
};
