#pragma once

#include "store/FinishAlarm.h"
#include "objects/cards/countdown/CountdownBanner.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>
#include <optional>

class ClockChangeMonitor;
class DesktopNotifications;
class NoteStore;
class Scheduler;
class SoundPlayer;
class SystemSleepMonitor;
struct NoteRecord;

// Watches the countdowns of every note with one timer, armed for the earliest target. When a
// target passes while the program runs, its banner is shown, its note is brought forward and its
// finish sound plays. The countdowns of a locked note are remembered while it was readable,
// so they still finish once it is sealed again. A sweep also follows every change of the
// notes, waking from sleep, setting the clock, a new time zone and midnight (the shared
// FinishAlarm). Main thread only.
class CountdownFinishScheduler : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Brings a note forward: surfaced when a countdown finishes, activated from its banner.
        std::function<void(const QUuid &noteID, bool activate)> showNote;
        // Whether the user opened this locked note during this run; no note when empty.
        std::function<bool(const QUuid &noteID)> isUnlocked;
    };

    CountdownFinishScheduler(NoteStore &store, Scheduler &scheduler,
                             DesktopNotifications &notifications, SoundPlayer &sounds, Hooks hooks,
                             QObject *parent = nullptr);
    ~CountdownFinishScheduler() override;

    // Follows the store and the given monitors (either may be null; the caller keeps them),
    // then sweeps. A second start replaces the first; countdowns that finished before it are
    // not reported.
    void start(SystemSleepMonitor *sleep, ClockChangeMonitor *clockChanges);
    void stop();
    // Reports the countdowns that finished since the last sweep and arms the timer.
    void reschedule();

    std::optional<Date> armedDate() const { return m_alarm.armedDate(); }

private:
    QList<CountdownBanner> readableCountdowns(const QList<NoteRecord> &notes) const;
    bool isSealed(const NoteRecord &note) const;
    void announce(const QList<CountdownBanner> &finished);
    void retainForSealedNotes(const QList<NoteRecord> &notes,
                              const QList<CountdownBanner> &readable, Date now);

    NoteStore &m_store;
    Scheduler &m_scheduler;
    DesktopNotifications &m_notifications;
    SoundPlayer &m_sounds;
    Hooks m_hooks;

    FinishAlarm m_alarm;
    Date m_lastSweep;
    // Countdowns per note, kept for notes that are sealed now and then.
    QHash<QUuid, QList<CountdownBanner>> m_sealedRetained;
    // The note of each banner shown, for its action.
    QHash<QString, QUuid> m_noteOfBanner;
};
