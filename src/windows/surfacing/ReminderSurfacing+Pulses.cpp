/*
 * Keeps the running reminder pulses in one table keyed by reminder, each entry holding its layer
 * widget and start time. Starting a pulse makes sure an activity watch exists; the watch's
 * callback sets a flag and asks ReminderPulseRules which pulses may end and when to ask again.
 * Ending the last pulse drops the watch, the flag and the timer together, so the next pulse starts
 * without them. Sleep moves the table into a snapshot, and waking surfaces those notes again from
 * it.
 */
#include "windows/surfacing/ReminderSurfacing.h"

#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderPulseRules.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SystemSleepMonitor.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/surfacing/ReminderPulseActivityWatch.h"

#include <QtWidgets/QWidget>

namespace {

// The guarded pointer empties itself if the widget was destroyed elsewhere. Hiding takes the layer
// off screen at once, while deletion waits for the event loop.
void removeLayer(const QPointer<QWidget> &layer)
{
    if (layer) {
        layer->hide();
        layer->deleteLater();
    }
}

} // namespace

void ReminderSurfacing::startContinuousReminderPulse(const QUuid &noteID, const QUuid &reminderID,
                                                     QWidget *layer,
                                                     const std::optional<ReminderAnchor> &anchor)
{
    // The same reminder again: one layer, and its minimum counts afresh.
    if (const auto old = m_activeReminderPulses.constFind(reminderID);
        old != m_activeReminderPulses.cend())
        removeLayer(old->layer);
    m_activeReminderPulses.insert(
        reminderID,
        ContinuousReminderPulse{noteID, reminderID, layer, anchor, m_scheduler.clock().now()});
    if (!m_reminderPulseActivity) {
        const QPointer<ReminderSurfacing> self(this);
        m_reminderPulseActivity = new ReminderPulseActivityWatch(
            m_windows.pressesElsewhere(),
            [self] {
                if (!self)
                    return;
                self->m_reminderPulseActivityObserved = true;
                self->endContinuousReminderPulsesAfterActivity();
            },
            this);
    }
}

void ReminderSurfacing::endContinuousReminderPulsesAfterActivity()
{
    if (!m_reminderPulseActivityObserved)
        return;
    // Each call computes a new recheck, so an earlier one must not stay pending beside it.
    m_reminderPulseMinimumTimer.cancel();
    QList<ReminderPulseRules::RunningPulse> running;
    for (const ContinuousReminderPulse &pulse : std::as_const(m_activeReminderPulses))
        running.append({pulse.reminderID, pulse.startedAt});
    const ReminderPulseRules::AfterActivity verdict =
        ReminderPulseRules::afterActivity(running, m_scheduler.clock().now());
    for (const QUuid &reminderID : verdict.ended)
        endReminderPulse(reminderID);
    // With the 4.4 s minimum, activity 3 s into a pulse leaves 1.4 s to run. The flag stays set
    // meanwhile, so the recheck gets past the guard above without new activity.
    if (verdict.recheckInSeconds)
        m_reminderPulseMinimumTimer =
            m_scheduler.schedule(Clock::seconds(*verdict.recheckInSeconds), this,
                                 [this] { endContinuousReminderPulsesAfterActivity(); });
}

void ReminderSurfacing::endReminderPulse(const QUuid &reminderID)
{
    const auto found = m_activeReminderPulses.constFind(reminderID);
    if (found == m_activeReminderPulses.cend())
        return;
    // The layer is taken from the entry before the erase, which invalidates the iterator.
    removeLayer(found->layer);
    m_activeReminderPulses.erase(found);
    qCInfo(lcReminders) << "reminder pulse ended";
    if (m_activeReminderPulses.isEmpty())
        resetReminderPulseActivity();
}

void ReminderSurfacing::resetReminderPulseActivity()
{
    m_reminderPulseActivityObserved = false;
    m_reminderPulseMinimumTimer.cancel();
    // This can run inside the watch's own callback, when activity ends the last pulse, so the
    // watch is not deleted on the spot.
    if (m_reminderPulseActivity) {
        m_reminderPulseActivity->deleteLater();
        m_reminderPulseActivity = nullptr;
    }
}

void ReminderSurfacing::stopContinuousReminderPulses(const QUuid &noteID)
{
    // Works on a copy, because endReminderPulse erases from the table during the loop.
    const QList<ContinuousReminderPulse> pulses = m_activeReminderPulses.values();
    for (const ContinuousReminderPulse &pulse : pulses)
        if (pulse.noteID == noteID)
            endReminderPulse(pulse.reminderID);
}

void ReminderSurfacing::stopAllContinuousReminderPulses(bool rememberForWake)
{
    // Cleared even when nothing is to be remembered, so such a stop also cancels a replay still
    // waiting for the wake.
    m_reminderPulseSleepSnapshot.clear();
    for (const ContinuousReminderPulse &pulse : std::as_const(m_activeReminderPulses)) {
        if (rememberForWake)
            m_reminderPulseSleepSnapshot.append({pulse.noteID, pulse.reminderID});
        removeLayer(pulse.layer);
    }
    m_activeReminderPulses.clear();
    resetReminderPulseActivity();
}

void ReminderSurfacing::followSleepForReminderPulses(SystemSleepMonitor *monitor)
{
    if (!monitor)
        return;
    connect(monitor, &SystemSleepMonitor::willSleep, this, [this] {
        // A repeated sleep signal finds the table empty; calling on regardless would wipe the
        // snapshot taken by the first.
        if (!m_activeReminderPulses.isEmpty())
            stopAllContinuousReminderPulses(true);
    });
    connect(monitor, &SystemSleepMonitor::didWake, this,
            &ReminderSurfacing::resumeContinuousReminderPulsesAfterWake);
}

void ReminderSurfacing::resumeContinuousReminderPulsesAfterWake()
{
    // A second wake replays nothing.
    const QList<std::pair<QUuid, QUuid>> snapshot = std::exchange(m_reminderPulseSleepSnapshot, {});
    for (const auto &[noteID, reminderID] : snapshot) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        if (!note)
            continue;
        // A reminder removed in the meantime still brings its note forward, but without an anchor
        // or a pulse key.
        const auto found = std::ranges::find(note->reminders, reminderID, &NoteReminder::id);
        surfaceNote(noteID, found == note->reminders.cend() ? std::nullopt : std::optional(*found));
    }
}
