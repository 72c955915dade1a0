#pragma once

#include "store/FinishAlarm.h"
#include "model/reminders/CountdownBanner.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QObject>
#include <functional>
#include <optional>

class ClockChangeMonitor;
class CountdownNotices;
class NoteStore;
class Scheduler;
class SoundPlayer;
class SystemSleepMonitor;
struct NoteRecord;

// Watches the countdowns of every note with one timer, armed for the earliest target. After each
// sweep the notices hear of every countdown to announce, so the desktop tells of a finish at its
// target; when a target passes while the program runs, its note is brought forward, its finish
// sound plays and its notice is withdrawn (one just shown stays). The countdowns of a locked note are remembered while it was readable,
// so they still finish once it is sealed again. A sweep also follows every change of the
// notes, waking from sleep, setting the clock, a new time zone and midnight (the shared
// FinishAlarm). Main thread only.
class CountdownFinishScheduler : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Brings forward the note of a countdown that finished.
        std::function<void(const QUuid &noteID)> showNote;
        // Whether the user opened this locked note during this run; no note when empty.
        std::function<bool(const QUuid &noteID)> isUnlocked;
    };

    CountdownFinishScheduler(NoteStore &store, Scheduler &scheduler,
                             CountdownNotices &notices, SoundPlayer &sounds, Hooks hooks,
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
    void handOverNotices(const QList<NoteRecord> &notes, const QList<CountdownBanner> &readable);

    NoteStore &m_store;
    Scheduler &m_scheduler;
    CountdownNotices &m_notices;
    SoundPlayer &m_sounds;
    Hooks m_hooks;

    FinishAlarm m_alarm;
    Date m_lastSweep;
    // Countdowns per note, kept for notes that are sealed now and then.
    QHash<QUuid, QList<CountdownBanner>> m_sealedRetained;
    // What the notices heard last, to tell them only of a change.
    QList<CountdownBanner> m_handedOver;
    QSet<QUuid> m_handedOverSealed;
};
