/*
 * Keeps the fire dates held in the notes and the outside world in step. A look (reschedule) reads
 * the clock once and splits the live reminders into due and pending. Due ones pass through a queue
 * to fireReminder, which writes their next state back to the store; pending ones give the alarm
 * its date and a hash that tells whether to publish again. The alarm and the clock monitors lead
 * back to the same look, so a look may begin while a firing is under way, and the queue is built
 * for that.
 */
#include "capture/reminders/ReminderScheduler.h"

#include "capture/reminders/ReminderNotificationCenter.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/PendingReminderEntry.h"
#include "model/reminders/ReminderAnchorPresence.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderFiring.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/Scheduler.h"
#include "store/FinishAlarm.h"
#include "store/NoteStore.h"
#include "windows/services/ReminderServices.h"

namespace {

// Both walks over the notes use this test, so what is hashed and what is published follow the same
// rule.
bool isLive(const NoteReminder &reminder, const NoteRecord &note)
{
    return reminder.isEnabled && reminderAnchorStillExists(reminder, note);
}

// The notes' titles are worked out for the first entry: most launches have no reminder to name.
PendingReminderEntry entryOf(const NoteReminder &reminder, const NoteRecord &note,
                             const QList<NoteRecord> &notes,
                             std::optional<QHash<QUuid, QString>> &titles)
{
    // The caller keeps the optional for its whole walk, so later entries reuse the titles.
    if (!titles)
        titles = NoteRecord::displayTitlesByID(notes);
    // The entry holds a copy of the reminder; clearing its preview leaves the note's own
    // untouched.
    PendingReminderEntry entry{reminder, note.id, note.isLocked, titles->value(note.id)};
    // A sealed note shows nothing of what it holds.
    if (note.isLocked)
        entry.reminder.anchorTextPreview.reset();
    return entry;
}

} // namespace

ReminderScheduler::ReminderScheduler(NoteStore &store, Scheduler &scheduler,
                                     ReminderNotificationCenter &notifications,
                                     PlaySound playSound, QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_notifications(notifications),
      m_playSound(std::move(playSound)),
      m_alarm(std::make_unique<FinishAlarm>(store, scheduler, [this] { reschedule(); }))
{
}

// Defined here, where FinishAlarm is a complete type, since unique_ptr must delete it.
ReminderScheduler::~ReminderScheduler() = default;

void ReminderScheduler::start(ReminderServices *windows, SystemSleepMonitor *sleep,
                              ClockChangeMonitor *clockChanges)
{
    // Drops the earlier run's connections first; otherwise each clock change would be handled
    // twice.
    stop();
    m_windows = windows;
    // Stays null for a null manager or one that is no QObject, and m_windows is then never called.
    m_windowsAlive = dynamic_cast<QObject *>(windows);
    m_alarm->start(sleep, clockChanges);
    if (clockChanges) {
        m_connections << connect(clockChanges, &ClockChangeMonitor::timeZoneChanged, this,
                                 [this] { afterTimeMoved(true); });
        m_connections << connect(clockChanges, &ClockChangeMonitor::systemClockChanged, this,
                                 [this] { afterTimeMoved(false); });
        m_connections << connect(clockChanges, &ClockChangeMonitor::dayChanged, this,
                                 [this] { afterTimeMoved(false); });
    }
    const bool anyReminders = std::ranges::any_of(
        m_store.notes(), [](const NoteRecord &note) { return !note.reminders.isEmpty(); });
    // The answer may come after this object is gone, hence the QPointer. The hash must be
    // forgotten before looking again, because the same reminders would give the same hash and
    // nothing would be published.
    if (anyReminders)
        m_notifications.ensureAuthorization([self = QPointer(this)](bool authorized) {
            if (self && authorized) {
                self->forceRepublish();
                self->reschedule();
            }
        });
    // Does not wait for the answer: firing and the alarm need no permission.
    reschedule();
}

void ReminderScheduler::stop()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_alarm->stop();
    m_windows = nullptr;
    m_windowsAlive.clear();
    // Emptying the queue also ends a drain under way: when surfacing a note leads to stop, the
    // loop finds nothing left after the current entry.
    m_fireQueue.clear();
    m_queuedReminderIDs.clear();
    m_isDraining = false;
    m_lastSnapshot = 0;
}

std::optional<Date> ReminderScheduler::armedDate() const
{
    return m_alarm->armedDate();
}

void ReminderScheduler::afterTimeMoved(bool zoneChanged)
{
    // The alarm looks again by itself; the desktop's requests were counted in the old time.
    m_scheduler.post(this, [this, zoneChanged] {
        // Realigning comes before the look, so that due and pending are judged by the moved dates.
        forceRepublish();
        if (zoneChanged)
            realignAfterTimeZoneChange();
        reschedule();
    });
}

void ReminderScheduler::reschedule()
{
    const Date now = m_scheduler.clock().now();
    const QList<NoteRecord> &notes = m_store.notes();
    std::optional<QHash<QUuid, QString>> titles;
    // Due reminders are only collected during the walk, since firing writes to the store whose
    // list is being read.
    QList<Due> due;
    QList<PendingReminderEntry> pending;
    std::optional<Date> earliest;
    for (const NoteRecord &note : notes) {
        for (const NoteReminder &reminder : note.reminders) {
            if (!isLive(reminder, note))
                continue;
            // A date equal to now is due. At 10:00, reminders for 9:00, 10:30 and 10:10 give one
            // due and 10:10 as the earliest.
            if (reminder.nextFireDate <= now) {
                due.append({note.id, reminder.id});
                continue;
            }
            if (!earliest || reminder.nextFireDate < *earliest)
                earliest = reminder.nextFireDate;
            pending.append(entryOf(reminder, note, notes, titles));
        }
    }
    enqueue(due);
    m_alarm->arm(earliest);
    const size_t snapshot = ReminderFiring::pendingSnapshotHash(pending);
    // Reads the store again instead of passing `pending`, because the firing above may have
    // changed the notes meanwhile.
    if (assignIfChanged(m_lastSnapshot, snapshot))
        m_notifications.publishReminders(pendingSystemEntries());
}

QList<PendingReminderEntry> ReminderScheduler::pendingSystemEntries() const
{
    const Date now = m_scheduler.clock().now();
    const QList<NoteRecord> &notes = m_store.notes();
    std::optional<QHash<QUuid, QString>> titles;
    QList<PendingReminderEntry> entries;
    for (const NoteRecord &note : notes)
        for (const NoteReminder &reminder : note.reminders)
            if (isLive(reminder, note) && reminder.nextFireDate > now)
                entries.append(entryOf(reminder, note, notes, titles));
    return entries;
}

// A reminder stays due in the store until its firing advances it, so a look made meanwhile finds
// it again; the set of ids keeps it from being queued twice.
void ReminderScheduler::enqueue(const QList<Due> &due)
{
    for (const Due &entry : due) {
        if (m_queuedReminderIDs.contains(entry.reminderID))
            continue;
        m_queuedReminderIDs.insert(entry.reminderID);
        m_fireQueue.append(entry);
    }
    drainFireQueue();
}

void ReminderScheduler::drainFireQueue()
{
    // A nested call leaves its entries to the loop already running, which keeps the firings in
    // order and within the same one-sound burst.
    if (m_isDraining || m_fireQueue.isEmpty())
        return;
    m_isDraining = true;
    bool soundPlayed = false;
    while (!m_fireQueue.isEmpty()) {
        const Due due = m_fireQueue.takeFirst();
        // Released before firing, so the reminder can be queued again from then on; fireReminder
        // drops it if its date has moved.
        m_queuedReminderIDs.remove(due.reminderID);
        // fireReminder must stand left of ||, or the first sound would stop the remaining
        // reminders from firing. With a silent one followed by two with sounds, the second plays
        // and the third is told not to.
        soundPlayed = fireReminder(due, !soundPlayed) || soundPlayed;
    }
    m_isDraining = false;
}

// Returns whether this firing used up the burst's sound; false as well when the entry no longer
// holds.
bool ReminderScheduler::fireReminder(const Due &due, bool allowSound)
{
    const std::optional<NoteRecord> note = m_store.noteByID(due.noteID);
    if (!note)
        return false;
    const auto found = std::ranges::find_if(
        note->reminders, [&](const NoteReminder &reminder) { return reminder.id == due.reminderID; });
    const Date fireTime = m_scheduler.clock().now();
    // Checked anew because an earlier firing in the queue may have removed, paused or moved this
    // reminder.
    if (found == note->reminders.cend() || !found->isEnabled || found->nextFireDate > fireTime)
        return false;
    const NoteReminder reminder = *found;
    m_notifications.removeNotifications(reminder.id);
    ReminderServices *windows = m_windowsAlive ? m_windows : nullptr;
    if (windows)
        windows->surfaceReminder(due.noteID, reminder);
    const bool plays = allowSound && reminder.sound != ReminderSound::none;
    if (plays && m_playSound)
        m_playSound(reminder.sound);
    // Runs even without windows: with its old date the reminder would be due again at the next
    // look. The second clock reading counts the time that surfacing took.
    m_store.updateNote(due.noteID, true, [&](NoteRecord &record) {
        ReminderFiring::advanceAfterFire(record, reminder.id, fireTime,
                                         m_scheduler.clock().now(), ReminderCalendar::current());
    });
    // Surfacing may have ended this manager's run.
    if (ReminderServices *after = m_windowsAlive ? m_windows : nullptr)
        after->refreshInlineReminderMarker(due.noteID, reminder, true);
    return plays;
}

// Gathers all new dates before writing any, since updateNote changes the notes being walked.
// Reminders are found again by id in the record handed over, and one that is gone is skipped.
void ReminderScheduler::realignAfterTimeZoneChange()
{
    const Date now = m_scheduler.clock().now();
    const ReminderCalendar &calendar = ReminderCalendar::current();
    QList<std::pair<QUuid, QList<std::pair<QUuid, Date>>>> changes;
    for (const NoteRecord &note : m_store.notes())
        if (auto moved = ReminderFiring::realignedDates(note, now, calendar); !moved.isEmpty())
            changes.append({note.id, std::move(moved)});
    for (const auto &[noteID, moved] : std::as_const(changes))
        m_store.updateNote(noteID, true, [&](NoteRecord &record) {
            for (const auto &[reminderID, date] : moved) {
                const auto found = std::ranges::find_if(
                    record.reminders, [&](const NoteReminder &r) { return r.id == reminderID; });
                if (found != record.reminders.end())
                    found->nextFireDate = date;
            }
        });
}
