#pragma once

#include "model/objects/cards/FloatingFocusTimer.h"
#include "store/FinishAlarm.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <optional>

class ClockChangeMonitor;
class NoteStore;
class NoteWindowServices;
class Scheduler;
class SoundPlayer;
class SystemSleepMonitor;
struct NoteRecord;

// Finishes the focus and timer phases that run out while their card is not on screen
// (model/objects/FocusTimerFinish): the record moves on to its next phase, left paused at its
// full length; a recent finish plays its sound (each sound once per look) and brings the note
// forward. A card on screen finishes its
// own phase; one that ended before this start is left to its card. Looks come from the shared
// FinishAlarm, armed 1.5 s after the earliest end. Locked notes and stopwatches are passed
// over. Main thread only.
class FocusTimerFinishScheduler final : public QObject
{
    Q_OBJECT

public:
    static constexpr double marginAfterEndSeconds = 1.5;
    // How soon a due phase whose card is on screen is looked at again.
    static constexpr double followUpSeconds = 5;

    struct DueTimer
    {
        QUuid noteID;
        FloatingFocusTimer timer;
    };

    FocusTimerFinishScheduler(NoteStore &store, Scheduler &scheduler, SoundPlayer &sounds,
                              QObject *parent = nullptr);
    ~FocusTimerFinishScheduler() override;

    // Follows the store, the window manager and the monitors (any may be null or go first),
    // then looks. A second start begins afresh.
    void start(NoteWindowServices *windows, SystemSleepMonitor *sleep,
               ClockChangeMonitor *clockChanges);
    void stop();
    // Finishes what is due now and arms the alarm for the next end.
    void evaluate();

    std::optional<Date> armedDate() const { return m_alarm.armedDate(); }
    std::optional<Date> alarmFiresAt() const { return m_alarm.firesAt(); }

    // The running phases of unlocked notes that have run out, in store order, and the
    // earliest end still to come.
    static QList<DueTimer> dueTimers(const QList<NoteRecord> &notes, Date now,
                                     std::optional<Date> &nextEnd);

private:
    bool isCardOnScreen(const QUuid &noteID, const QUuid &timerID) const;

    NoteStore &m_store;
    SoundPlayer &m_sounds;
    QPointer<NoteWindowServices> m_windows;
    FinishAlarm m_alarm;
    Date m_startedAt;
};
