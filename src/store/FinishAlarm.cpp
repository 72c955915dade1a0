/*
 * Keeps one timer aimed at a wall-clock date and calls the owner's look callback when it fires,
 * when notes change or when time itself moves. The look is expected to call arm with the next
 * date, which closes the loop. Store bursts are folded into one posted look, while wake and clock
 * signals drop the timer before looking. The minute look runs beside the alarm and replaces the
 * wake signal where there is none.
 */
#include "store/FinishAlarm.h"

#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SystemSleepMonitor.h"
#include "store/NoteStore.h"

#include <algorithm>
#include <cmath>

FinishAlarm::FinishAlarm(NoteStore &store, Scheduler &scheduler, std::function<void()> look,
                         QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_look(std::move(look))
{}

FinishAlarm::~FinishAlarm() = default;

void FinishAlarm::start(SystemSleepMonitor *sleep, ClockChangeMonitor *clockChanges)
{
    // Without this a second start would leave the old connections in place, and each signal would
    // look twice.
    stop();
    m_connections << connect(&m_store, &NoteStore::notesChanged, this,
                             &FinishAlarm::lookAfterStoreChange);
    if (sleep) {
        m_connections << connect(sleep, &SystemSleepMonitor::didWake, this,
                                 &FinishAlarm::lookAfterTimeMoved);
        // A monitor may learn only later whether waking is reported; until then, and where it
        // is not, the minute looks stand in.
        m_connections << connect(sleep, &SystemSleepMonitor::availabilityKnown, this,
                                 [this](bool available) {
                                     // The isPending check keeps a single chain of minute looks
                                     // when start has already begun one.
                                     if (available)
                                         m_minuteLook.cancel();
                                     else if (!m_minuteLook.isPending())
                                         lookEveryMinute();
                                 });
    }
    if (!sleep || !sleep->isAvailable())
        lookEveryMinute();
    if (clockChanges) {
        for (auto signal : {&ClockChangeMonitor::systemClockChanged,
                            &ClockChangeMonitor::timeZoneChanged, &ClockChangeMonitor::dayChanged})
            m_connections << connect(clockChanges, signal, this, &FinishAlarm::lookAfterTimeMoved);
    }
}

void FinishAlarm::stop()
{
    m_queuedStoreLook.cancel();
    m_minuteLook.cancel();
    cancel();
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void FinishAlarm::arm(std::optional<Date> fireDate)
{
    if (!fireDate || !std::isfinite(fireDate->secondsSinceReference())) {
        cancel();
        return;
    }
    // A kept alarm also keeps its first date, so small shifts are measured from there and cannot
    // add up unnoticed. An alarm that has fired is no longer pending and is armed anew, even for
    // the same date.
    if (m_armedDate && std::abs(m_armedDate->secondsSince(*fireDate)) < keepWithinSeconds &&
        m_alarm.isPending())
        return;
    cancel();
    const Date now = m_scheduler.clock().now();
    // A date 5 seconds past gives -5 and waits 0.1; one three days off waits 86400, so m_firesAt
    // then lies before m_armedDate.
    const double wait =
        std::clamp(fireDate->secondsSince(now), shortestWaitSeconds, longestWaitSeconds);
    m_alarm = m_scheduler.schedule(Clock::seconds(wait), this, [this] { m_look(); });
    m_armedDate = fireDate;
    m_firesAt = now.addingSeconds(wait);
}

void FinishAlarm::cancel()
{
    m_alarm.cancel();
    m_armedDate.reset();
    m_firesAt.reset();
}

void FinishAlarm::lookAfterStoreChange()
{
    // Run once the store has applied the whole burst.
    if (!m_queuedStoreLook.isPending())
        m_queuedStoreLook = m_scheduler.post(this, [this] { m_look(); });
}

void FinishAlarm::lookAfterTimeMoved()
{
    // Must come before the look: arm would otherwise keep the pending alarm for an unchanged date,
    // though its wait was measured against the old time.
    cancel();
    m_look();
}

void FinishAlarm::lookEveryMinute()
{
    m_minuteLook =
        m_scheduler.schedule(Clock::seconds(sweepWithoutWakeSignalSeconds), this, [this] {
            // Queued before the look, so a look that calls stop also cancels the next round.
            lookEveryMinute();
            lookAfterTimeMoved();
        });
}
