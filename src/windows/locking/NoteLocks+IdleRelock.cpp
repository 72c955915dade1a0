/*
 * Locks unlocked notes again after they have been idle for too long. A one-shot sweep calls
 * relockIdleNotes and schedules the next one only while unlocked notes remain. The idle time runs
 * from the stamps in m_unlockTimestamps, which touchEditedUnlockedNotes renews when a note's
 * content revision has moved.
 */
#include "windows/locking/NoteLocks.h"

#include "editor/intake/AttachmentIntake.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

void NoteLocks::startIdleRelockTimer()
{
    if (m_idleRelockSweep.isPending())
        return;
    m_idleRelockSweep = m_scheduler.schedule(Clock::seconds(idleRelockSweepSeconds), this, [this] {
        // Emptied before the sweep is scheduled again, so the pending check in
        // startIdleRelockTimer does not see the finished one.
        m_idleRelockSweep = {};
        relockIdleNotes();
        if (!m_windows.room<ObservedNoteState>().unlockedNotes().isEmpty())
            startIdleRelockTimer();
    });
}

void NoteLocks::stopIdleRelockTimerIfIdle()
{
    if (!m_windows.room<ObservedNoteState>().unlockedNotes().isEmpty())
        return;
    m_idleRelockSweep.cancel();
    m_idleRelockSweep = {};
}

void NoteLocks::relockIdleNotes()
{
    // The stamps must come from this same clock, as they do in touchEditedUnlockedNotes, or the
    // difference would mean nothing.
    const Clock::Instant now = m_scheduler.clock().suspendAwareNow();
    QList<QUuid> due;
    for (auto entry = m_unlockTimestamps.cbegin(); entry != m_unlockTimestamps.cend(); ++entry) {
        const double idle = std::chrono::duration<double>(now - entry.value()).count();
        if (idle < autoRelockIdleSeconds)
            continue;
        // A file still coming in would land in a sealed note: it gets longer.
        const MirvoTextView *view = m_windows.liveTextView(entry.key());
        const bool busy =
            view && (AttachmentIntake::of(*view).inFlightFileImportCount > 0 ||
                     !AttachmentIntake::of(*view).pendingMediaAttachmentReservations.isEmpty());
        // The extra time is limited: once idle reaches both limits added together, the note is
        // locked even if an import is still running.
        if (!busy || idle >= autoRelockIdleSeconds + busyEditorRelockGraceSeconds)
            due.append(entry.key());
    }
    // Relocking changes the idle clocks: the walk is over first.
    for (const QUuid &noteID : std::as_const(due))
        relockNote(noteID);
}

void NoteLocks::touchEditedUnlockedNotes()
{
    for (auto entry = m_unlockTimestamps.begin(); entry != m_unlockTimestamps.end(); ++entry) {
        const quint64 revision = m_store.contentRevision(entry.key());
        // A note without a remembered revision compares as 0, so any other revision counts as an
        // edit and restarts its idle time.
        if (m_unlockedContentRevisions.value(entry.key()) == revision)
            continue;
        m_unlockedContentRevisions.insert(entry.key(), revision);
        entry.value() = m_scheduler.clock().suspendAwareNow();
    }
}
