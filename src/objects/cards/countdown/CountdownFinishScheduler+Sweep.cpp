/*
 * Finds the countdowns whose target passed since the last sweep, announces them and arms the alarm
 * for the next target. Each sweep joins two sources: the countdowns of readable notes, and the
 * copies in m_sealedRetained that stand in for sealed ones. The order matters: finishes are
 * collected from the old copies, then the copies are renewed, and the notices and the alarm work
 * from the renewed ones.
 */
#include "objects/cards/countdown/CountdownFinishScheduler.h"

#include "model/note/record/NoteRecord.h"
#include "objects/cards/SoundPlayer.h"
#include "model/reminders/CountdownNotices.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtCore/QSet>

void CountdownFinishScheduler::reschedule()
{
    const Date now = m_scheduler.clock().now();
    // Moves the window on in one step, so each sweep covers the time after the last one up to and
    // including now. With sweeps at 10:00 and 10:05, a target of 10:05 finishes in the second, one
    // of 10:00 was already the first's.
    const Date since = std::exchange(m_lastSweep, now);
    const QList<NoteRecord> &notes = m_store.notes();
    const QList<CountdownBanner> readable = readableCountdowns(notes);

    const auto finishedNow = [&](const CountdownBanner &countdown) {
        return since < countdown.target && countdown.target <= now;
    };
    QList<CountdownBanner> finished;
    // A readable countdown usually has a retained copy from the last sweep too; the ID keeps it
    // from being announced twice, and the readable version wins because it is collected first.
    QSet<QUuid> finishedIDs;
    const auto collect = [&](const CountdownBanner &countdown) {
        if (finishedNow(countdown) && !finishedIDs.contains(countdown.id)) {
            finishedIDs.insert(countdown.id);
            finished.append(countdown);
        }
    };
    for (const CountdownBanner &countdown : readable)
        collect(countdown);
    // What a note held while it was readable, before this sweep forgets or renews it.
    for (const QList<CountdownBanner> &retained : std::as_const(m_sealedRetained))
        for (const CountdownBanner &countdown : retained)
            collect(countdown);
    announce(finished);

    retainForSealedNotes(notes, readable, now);
    handOverNotices(notes, readable);
    std::optional<Date> next;
    const auto consider = [&](const CountdownBanner &countdown) {
        // A target equal to now is left out, as the window above has already taken it.
        if (countdown.target > now && (!next || countdown.target < *next))
            next = countdown.target;
    };
    for (const CountdownBanner &countdown : readable)
        consider(countdown);
    for (const QList<CountdownBanner> &retained : std::as_const(m_sealedRetained))
        for (const CountdownBanner &countdown : retained)
            consider(countdown);
    m_alarm.arm(next);
}

// Without an isUnlocked hook every locked note counts as sealed.
bool CountdownFinishScheduler::isSealed(const NoteRecord &note) const
{
    return note.isLocked && !(m_hooks.isUnlocked && m_hooks.isUnlocked(note.id));
}

QList<CountdownBanner>
CountdownFinishScheduler::readableCountdowns(const QList<NoteRecord> &notes) const
{
    // Worked out for the first countdown: most launches have none.
    std::optional<QHash<QUuid, QString>> titles;
    QList<CountdownBanner> countdowns;
    for (const NoteRecord &note : notes) {
        if (isSealed(note))
            continue;
        for (const FloatingCountdown &countdown : note.floatingCountdowns) {
            if (!titles)
                titles = NoteRecord::displayTitlesByID(notes);
            countdowns.append({countdown.id, note.id, countdown.title,
                               titles->value(note.id, note.title), note.isLocked,
                               countdown.targetDate, countdown.finishSound});
        }
    }
    return countdowns;
}

// Withdraws the notice of each finished countdown, but shows a note once and plays a sound once
// per sweep: three finishes in one note with the same sound give one showNote and one play.
void CountdownFinishScheduler::announce(const QList<CountdownBanner> &finished)
{
    QSet<QUuid> surfacedNotes;
    QList<ReminderSound> playedSounds;
    for (const CountdownBanner &countdown : finished) {
        m_notices.removeCountdownNotification(countdown.id);
        if (!surfacedNotes.contains(countdown.noteID) && m_hooks.showNote) {
            surfacedNotes.insert(countdown.noteID);
            m_hooks.showNote(countdown.noteID);
        }
        if (countdown.sound != ReminderSound::none && !playedSounds.contains(countdown.sound)) {
            playedSounds.append(countdown.sound);
            m_sounds.play(countdown.sound);
        }
    }
}

void CountdownFinishScheduler::retainForSealedNotes(const QList<NoteRecord> &notes,
                                                    const QList<CountdownBanner> &readable,
                                                    Date now)
{
    // Notes that left the store, and readable ones without upcoming countdowns, keep nothing.
    QHash<QUuid, QList<CountdownBanner>> retained;
    for (const NoteRecord &note : notes) {
        if (!isSealed(note))
            continue;
        // Copies of a sealed note are carried over whole, past targets included; those are not
        // announced again because the window has moved beyond them. A note that was never readable
        // during this run has no copies.
        QList<CountdownBanner> kept = m_sealedRetained.value(note.id);
        // The copy may date from before the note was locked, so its flag is brought up to date.
        for (CountdownBanner &countdown : kept)
            countdown.isLocked = true;
        if (!kept.isEmpty())
            retained.insert(note.id, kept);
    }
    for (const CountdownBanner &countdown : readable)
        if (countdown.target > now)
            retained[countdown.noteID].append(countdown);
    m_sealedRetained = std::move(retained);
}

void CountdownFinishScheduler::handOverNotices(const QList<NoteRecord> &notes,
                                               const QList<CountdownBanner> &readable)
{
    QSet<QUuid> sealed;
    for (const NoteRecord &note : notes)
        if (isSealed(note))
            sealed.insert(note.id);
    QList<CountdownBanner> announced = readable;
    for (const QUuid &noteID : std::as_const(sealed))
        announced.append(m_sealedRetained.value(noteID));
    // The sealed set is compared as well, since it can change alone: locking a note without
    // countdowns leaves the list as it was.
    if (announced == m_handedOver && sealed == m_handedOverSealed)
        return;
    m_handedOver = announced;
    m_handedOverSealed = sealed;
    m_notices.syncCountdownNotifications(announced, sealed);
}
