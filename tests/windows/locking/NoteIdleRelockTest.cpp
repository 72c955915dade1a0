/*
 * Drives the idle relock of unlocked notes on a manual clock, so minutes pass without waiting.
 * Notes are seeded sealed and opened through the fixture's unlock, then relocked by a timed sweep
 * or by a direct call. Sweeps are timed from the unlock while idleness counts from the note's
 * unlock timestamp, and moving the two apart by a second shows on which side of a limit a sweep
 * falls.
 */
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/intake/AttachmentIntake.h"
#include "locking/LockedNotesFixture.h"
#include "windows/locking/NoteLocks.h"

class NoteIdleRelockTest : public LockedNotesFixture
{};

TEST_F(NoteIdleRelockTest, ANoteIdleForThreeMinutesIsRelockedAtTheNextSweep)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    scheduler.advanceSeconds(1);
    // Touching the note one second after the unlock moves its idle start off the 30 s sweep grid,
    // so a sweep can land just short of the limit.
    windows.room<NoteLocks>().touchUnlockTimestamp(sealed.id);
    // Sweeps every 30 s from the unlock: the one at 180 s finds 179 s of idleness.
    scheduler.advanceSeconds(179);
    EXPECT_TRUE(windows.isNoteUnlocked(sealed.id));
    // The next sweep comes at 210 s and finds 209 s of idleness, past the limit of 180 s.
    scheduler.advanceSeconds(30);
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
    EXPECT_TRUE(windows.isNoteSealed(sealed.id));

    // Nothing touches the note this time, so the sweep at 180 s finds exactly 180 s: reaching the
    // limit is enough.
    unlock(sealed.id);
    scheduler.advanceSeconds(180);
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id)) << "relocked at exactly 180 s";
}

TEST_F(NoteIdleRelockTest, AFileStillComingInGetsTenMinutesMore)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    MirvoTextView *view = windows.noteTextView(sealed.id);
    ASSERT_TRUE(view);
    // The import is faked by its count alone. It is set after the unlock because a sealed note has
    // no text view to carry it.
    AttachmentIntake::of(*view).inFlightFileImportCount = 1;
    scheduler.advanceSeconds(1);
    windows.room<NoteLocks>().touchUnlockTimestamp(sealed.id);
    // The busy limit is 180 + 600 = 780 s. The sweep at 780 s finds 779 s of idleness; the one at
    // 810 s finds 809 s and relocks although the import still counts as running.
    scheduler.advanceSeconds(779);
    EXPECT_TRUE(windows.isNoteUnlocked(sealed.id)) << "779 s idle, busy";
    scheduler.advanceSeconds(30);
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id)) << "past 780 s";
}

TEST_F(NoteIdleRelockTest, OneSweepRunsWhileAnyNoteIsUnlocked)
{
    const NoteRecord first = sealedNote(pinNote(), crypto);
    const NoteRecord second = sealedNote(note(QStringLiteral("two"), {500, 100, 330, 480}), crypto);
    TestDesktop &windows = start({first, second});
    EXPECT_FALSE(windows.room<NoteLocks>().isIdleRelockSweepScheduled());
    unlock(first.id);
    unlock(second.id);
    EXPECT_TRUE(windows.room<NoteLocks>().isIdleRelockSweepScheduled());
    // One note is still open after this relock, so the sweep must stay scheduled; it ends with the
    // last one.
    EXPECT_TRUE(windows.room<NoteLocks>().relockNote(first.id));
    EXPECT_TRUE(windows.room<NoteLocks>().isIdleRelockSweepScheduled());
    EXPECT_TRUE(windows.room<NoteLocks>().relockNote(second.id));
    EXPECT_FALSE(windows.room<NoteLocks>().isIdleRelockSweepScheduled());
}

TEST_F(NoteIdleRelockTest, TimeAsleepCountsAndAWokenMachineSweepsAtOnce)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    // Idleness is measured on suspend-aware time. On a clock that stands still during sleep the
    // note would look freshly unlocked and stay open.
    scheduler.manualClock().sleep(std::chrono::minutes(10));
    windows.room<NoteLocks>().relockIdleNotes();
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
}

TEST_F(NoteIdleRelockTest, ARefusedRelockWaitsAnotherThreeMinutesWithOneAlert)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    const QUuid lease = QUuid::createUuid();
    // While a lease is held the note has an edit not yet persisted, and relocking is refused.
    EditorPersistenceSafety::shared().acquire(sealed.id, lease);
    scheduler.advanceSeconds(180);
    EXPECT_TRUE(windows.isNoteUnlocked(sealed.id));
    const Clock::Instant refusedAt = windows.room<NoteLocks>().unlockTimestamps().value(sealed.id);
    EXPECT_EQ(refusedAt, scheduler.clock().suspendAwareNow()) << "its idle clock starts again";
    // Sweeps from 210 s to 330 s find less than 180 s since the refusal and stay quiet. The one at
    // 360 s is refused as well, which makes two alerts.
    scheduler.advanceSeconds(180);
    EditorPersistenceSafety::shared().release(sealed.id, lease);
    ASSERT_EQ(alerts.size(), 2);
    // The alerts share their key, so the shell shows one while another waits; none is modal
    // inside the sweep.
    EXPECT_EQ(alerts[0].key, alerts[1].key);
    EXPECT_FALSE(alerts[0].key.isEmpty());
    scheduler.advanceSeconds(180);
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
}
