/*
 * Checks the scheduler that ends timer phases nobody is watching. Notes are seeded, the desktop
 * starts on them, and the scheduler then arms itself for the earliest end plus a short grace,
 * leaving a card on screen the first chance to finish its own phase. What it does is read back
 * from the store, the windows and a recording sound player. Time moves by hand, and the wall clock
 * can be set apart from the monotonic one to act out sleep.
 */
#include "../../../windows/WindowsFixture.h"
#include "RecordingSoundPlayer.h"
#include "objects/cards/focustimer/FocusTimerFinishScheduler.h"
#include "platform/time/SystemSleepMonitor.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double oneDay = 86400;

using Mode = FloatingFocusTimer::Mode;
using Phase = FloatingFocusTimer::Phase;

// endsAt is in seconds since the reference date. Both auto-start options are on, so that a timer
// found paused after a finish was stopped by the scheduler and not by its settings. Two calls give
// two different ids.
FloatingFocusTimer runningFocus(double endsAt, ReminderSound sound = ReminderSound::bark)
{
    FloatingFocusTimer timer;
    timer.id = QUuid::createUuid();
    timer.mode = Mode::focus;
    timer.runMark = Date(endsAt);
    timer.autoStartBreaks = true;
    timer.autoStartFocus = true;
    timer.finishSound = sound;
    return timer;
}

} // namespace

// Reports itself available and does nothing else; a test acts out a wake by emitting didWake.
class WakingSleepMonitor final : public SystemSleepMonitor
{
public:
    bool isAvailable() const override { return true; }
};

class FocusTimerFinishSchedulerTest : public WindowsFixture
{
protected:
    // Where "10:00:00" stands in these tests: ten minutes after launch.
    static constexpr double phaseEnd = launchTime + 600;

    // open decides whether the note has its window from the start, and so whether a card is there
    // to finish the phase itself.
    static NoteRecord noteWith(const QList<FloatingFocusTimer> &timers, bool open = false)
    {
        NoteRecord record = note(u"body"_s, Rect(100, 100, 330, 480), open);
        record.floatingFocusTimers = timers;
        return record;
    }

    // Call it after seedNotes, as the desktop reads the notes when it starts. The scheduler comes
    // last because it needs the store and services that startDesktop provides.
    void start()
    {
        startDesktop();
        finishes = std::make_unique<FocusTimerFinishScheduler>(*store, scheduler, sounds);
        finishes->start(&desktop->services(), &sleep, nullptr);
    }

    FloatingFocusTimer storedTimer(const QUuid &noteID) const
    {
        // value(0) gives a default timer when the list is empty, so a lost record fails a
        // comparison instead of crashing the test.
        return stored(noteID).floatingFocusTimers.value(0);
    }

    // A note without a window and one whose window is hidden both count as not shown.
    bool isShown(const QUuid &noteID) const
    {
        const QWidget *window = desktop->windowWidget(noteID);
        return window && window->isVisible();
    }

    RecordingSoundPlayer sounds;
    WakingSleepMonitor sleep;
    // Declared last so that it is destroyed first, while the player and the sleep monitor it was
    // given still exist.
    std::unique_ptr<FocusTimerFinishScheduler> finishes;
};

TEST_F(FocusTimerFinishSchedulerTest, APhaseEndingUnseenMovesOnPausedWithOneSoundAndItsNoteForward)
{
    const NoteRecord first = noteWith({runningFocus(phaseEnd)});
    const NoteRecord second = noteWith({runningFocus(phaseEnd)});
    seedNotes({first, second});
    start();
    // The 1.5 s are the grace for a card on screen.
    EXPECT_EQ(finishes->armedDate(), Date(phaseEnd + 1.5));

    // The alarm is due at 601.5 s, so this stops a tenth short of it, with the phase already over
    // for 1.4 s.
    scheduler.advanceSeconds(601.4);
    EXPECT_TRUE(storedTimer(first.id).isRunning());
    EXPECT_FALSE(isShown(first.id));

    scheduler.advanceSeconds(0.1);
    for (const NoteRecord &record : {first, second}) {
        const FloatingFocusTimer timer = storedTimer(record.id);
        EXPECT_EQ(timer.phase, Phase::shortBreak);
        EXPECT_EQ(timer.completedSessions, 1);
        EXPECT_FALSE(timer.runMark.has_value()) << "paused, though breaks start by themselves";
        // The break waits with its full five minutes, so none of it passes before the user has
        // seen the note.
        EXPECT_EQ(timer.pausedInterval, 300);
        EXPECT_TRUE(isShown(record.id));
    }
    EXPECT_EQ(sounds.played, QStringList{u":/sounds/bark.wav"_s}) << "one sound for both";
    EXPECT_FALSE(finishes->armedDate().has_value()) << "nothing runs any more";

    // The finished phase reaches the notes file.
    runDebouncedSave();
    const QList<NoteRecord> onDisk = notesOnDisk();
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(onDisk[0].floatingFocusTimers.value(0).phase, Phase::shortBreak);
    EXPECT_FALSE(onDisk[0].floatingFocusTimers.value(0).runMark.has_value());
}

TEST_F(FocusTimerFinishSchedulerTest, WakingTenMinutesLateFinishesSilentlyWithoutSurfacing)
{
    const NoteRecord record = noteWith({runningFocus(phaseEnd)});
    seedNotes({record});
    start();

    // Asleep, the monotonic clock stands still while the wall clock runs on.
    scheduler.manualClock().setWallTime(Date(phaseEnd + 600));
    // The clock behind the alarm has not moved, so the alarm cannot fire; the wake signal alone
    // makes the scheduler look. It finds the phase 600 s overdue, too late for a sound or a
    // window.
    Q_EMIT sleep.didWake();
    const FloatingFocusTimer timer = storedTimer(record.id);
    EXPECT_EQ(timer.phase, Phase::shortBreak);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_FALSE(isShown(record.id));
    EXPECT_FALSE(finishes->armedDate().has_value());
}

// armedDate is the moment waited for, alarmFiresAt the next wake on the way to it. Long waits are
// cut into pieces of at most a day.
TEST_F(FocusTimerFinishSchedulerTest, AFarEndIsWaitedForADayAtATime)
{
    const double endsIn = 40 * oneDay + 100;
    const double end = launchTime + endsIn;
    FloatingFocusTimer synced = runningFocus(end, ReminderSound::moo);
    synced.mode = Mode::timer;
    const NoteRecord record = noteWith({synced});
    seedNotes({record});
    start();
    EXPECT_EQ(finishes->armedDate(), Date(end + 1.5));
    ASSERT_TRUE(finishes->alarmFiresAt().has_value());
    EXPECT_LE(*finishes->alarmFiresAt(), Date(launchTime + oneDay));

    // This passes some forty intermediate wakes, none of which may finish the timer early.
    scheduler.advanceSeconds(endsIn + 1.4);
    EXPECT_TRUE(storedTimer(record.id).isRunning());
    EXPECT_LE(*finishes->alarmFiresAt(), scheduler.clock().now().addingSeconds(oneDay));
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(storedTimer(record.id).isRunning());
    // A plain timer has no next phase, so it goes back to its full length.
    EXPECT_EQ(storedTimer(record.id).pausedInterval, synced.timerDuration);
    EXPECT_EQ(sounds.played, QStringList{u":/sounds/moo.wav"_s});
}

TEST_F(FocusTimerFinishSchedulerTest, ACardOnScreenFinishesItsOwnPhaseOnce)
{
    const NoteRecord record = noteWith({runningFocus(phaseEnd)}, true);
    seedNotes({record});
    start();
    ASSERT_TRUE(isShown(record.id));

    scheduler.advanceSeconds(600);
    FloatingFocusTimer timer = storedTimer(record.id);
    EXPECT_EQ(timer.phase, Phase::shortBreak);
    EXPECT_EQ(timer.completedSessions, 1);
    EXPECT_EQ(timer.runMark, Date(phaseEnd + 300)) << "on screen, the break starts by itself";

    // Closed before the scheduler's look, the note is neither finished again nor surfaced.
    desktop->closeNote(record.id, false, false);
    // A closed window's objects may wait for deferred deletion. Flushing it makes sure no leftover
    // card ticks while time advances below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This reaches 610 s, past the scheduler's look at 601.5. The record already holds the running
    // break, so there is nothing to finish.
    scheduler.advanceSeconds(10);
    EXPECT_EQ(storedTimer(record.id), timer);
    EXPECT_FALSE(isShown(record.id));
    EXPECT_TRUE(sounds.played.isEmpty());

    // The break then ends unseen.
    scheduler.advanceSeconds(291.5);
    timer = storedTimer(record.id);
    EXPECT_EQ(timer.phase, Phase::focus);
    // Auto-start is on for focus as well, but a phase that ended unseen is left paused.
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(isShown(record.id));
}

TEST_F(FocusTimerFinishSchedulerTest, AFreshFinishOnScreenIsLookedAtAgainSoon)
{
    const NoteRecord record = noteWith({}, true);
    seedNotes({record});
    start();
    ASSERT_TRUE(isShown(record.id));
    // A running phase that ended `seconds` ago reaches the card on screen; the scheduler looks
    // before the card's next repaint.
    const auto endedAgo = [&](double seconds) {
        const double end = scheduler.clock().now().secondsSinceReference() - seconds;
        store->updateNote(record.id, [&](NoteRecord &note) {
            note.floatingFocusTimers = {runningFocus(end)};
        });
        // Runs what is due without moving time, so the card's next repaint does not come first.
        scheduler.runDue();
    };

    endedAgo(90);
    EXPECT_EQ(finishes->armedDate(), std::nullopt) << "older than a minute: left to its card";
    endedAgo(10);
    // Ten seconds is recent enough for the card to act, so the scheduler leaves it alone and
    // checks again shortly in case the card does not.
    EXPECT_EQ(finishes->armedDate(),
              scheduler.clock().now().addingSeconds(FocusTimerFinishScheduler::followUpSeconds));
    EXPECT_TRUE(sounds.played.isEmpty()) << "the card sounds its own finish";
}

TEST_F(FocusTimerFinishSchedulerTest, APhaseThatEndedBeforeLaunchIsLeftToItsCard)
{
    // Ten seconds would be recent enough on its own. What sets this phase apart is that it ended
    // before the scheduler started.
    const NoteRecord record = noteWith({runningFocus(launchTime - 10)});
    seedNotes({record});
    start();
    scheduler.advanceSeconds(oneDay);
    EXPECT_EQ(storedTimer(record.id), record.floatingFocusTimers[0]);
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_FALSE(isShown(record.id));
}

TEST(FocusTimerDueTimersTest, OnlyRunningPhasesOfUnlockedNotesAreDueOrAwaited)
{
    const Date now(1000);
    NoteRecord note;
    note.id = QUuid::createUuid();
    FloatingFocusTimer due = runningFocus(990);
    FloatingFocusTimer later = runningFocus(1200);
    FloatingFocusTimer sooner = runningFocus(1100);
    // A stopwatch's mark is where it counts from, so 500 is not an end that has passed.
    FloatingFocusTimer stopwatch = runningFocus(500);
    stopwatch.mode = Mode::stopwatch;
    FloatingFocusTimer paused = runningFocus(990);
    paused.runMark.reset();
    // The later end stands before the sooner one, so the search has to compare them and cannot
    // take the first it meets.
    note.floatingFocusTimers = {later, due, stopwatch, paused, sooner};
    NoteRecord locked = note;
    locked.id = QUuid::createUuid();
    locked.isLocked = true;
    // Both would change the result if the lock were ignored: 900 would be due, and 1050 would come
    // before 1100 as the next end.
    locked.floatingFocusTimers = {runningFocus(900), runningFocus(1050)};

    std::optional<Date> nextEnd;
    const auto found = FocusTimerFinishScheduler::dueTimers({locked, note}, now, nextEnd);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].noteID, note.id);
    EXPECT_EQ(found[0].timer.id, due.id);
    EXPECT_EQ(nextEnd, Date(1100));
}
