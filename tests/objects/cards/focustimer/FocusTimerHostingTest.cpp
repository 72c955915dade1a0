/*
 * Covers the layer between a note's timer records and their cards: frame sizes, insertion, undo,
 * dragging, deletion and the report of a finished run. Changes go through apply, which takes the
 * whole list, or update, which takes one record; the slot then shows both the records and the
 * cards. Run state is kept apart from undo: it changes without a step, and undoing an edit leaves
 * a clock that has run since as it is, unless the edit changed the mode.
 */
#include "NoteTextViewDriver.h"
#include "PlainCardFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/host/FloatingHostReach.h"

#include <QtWidgets/QMenu>
#include <limits>

namespace {

using TimerFixture = PlainCardFixture<FocusTimerHosting>;

// Each call makes a new id, so a test that needs the same timer in two states copies the record.
FloatingFocusTimer timerAt(double x, double y)
{
    FloatingFocusTimer timer;
    timer.id = QUuid::createUuid();
    timer.x = x;
    timer.y = y;
    return timer;
}

} // namespace

TEST(FocusTimerHostingTest, TheFrameHoldsTheScaleAndNarrowsWithTheNote)
{
    TimerFixture f;
    // Wide enough that the note does not narrow the card and the scale alone decides.
    f.setLayoutWidth(1000);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double scale;
        // Scales are held between 0.8 and 1, so 0.5 is drawn 162.792 wide plus 12 of margins. NaN
        // needs its own treatment, since comparisons with it are false and a plain clamp would let
        // it through.
        double drawn;
    } cases[] = {{0.5, 0.8}, {1.4, 1}, {nan, 1}, {0.9, 0.9}};
    for (const auto &c : cases) {
        FloatingFocusTimer timer = timerAt(40, 40);
        timer.scale = c.scale;
        const Rect frame = f.hosting.frameFor(timer);
        EXPECT_NEAR(frame.width(), 203.49 * c.drawn + 12, 1e-9) << c.scale;
        EXPECT_NEAR(frame.height(), 223.839 * c.drawn + 12, 1e-9) << c.scale;
    }

    f.setLayoutWidth(100);
    ASSERT_EQ(layoutWidthOf(*f.view), 100);
    const Rect narrow = f.hosting.frameFor(timerAt(40, 40));
    // A narrow note may press the card below the smallest scale: 118 is less than 0.8 times
    // 203.49. The height keeps the proportion, 1.1 times the width.
    EXPECT_NEAR(narrow.width() - 12, 118, 1e-9);
    EXPECT_NEAR(narrow.height() - 12, 129.8, 1e-9);
    f.setLayoutWidth(40);
    // 80 is the least width, even though the note itself is just 40 wide.
    EXPECT_NEAR(f.hosting.frameFor(timerAt(40, 40)).width() - 12, 80, 1e-9);
}

TEST(FocusTimerHostingTest, InsertMakesAStoppedFocusCycle)
{
    TimerFixture f;
    const QUuid id = *objectInserter(*f.view).insertFloatingFocusTimer();
    ASSERT_EQ(f.slot.records().size(), 1);
    // Refers into the slot's list, so it must not be read after the undo below has emptied that
    // list.
    const FloatingFocusTimer &made = f.slot.records().first();
    EXPECT_EQ(made.id, id);
    EXPECT_EQ(made.mode, FloatingFocusTimer::Mode::focus);
    EXPECT_EQ(made.phase, FloatingFocusTimer::Phase::focus);
    EXPECT_EQ(made.focusDuration, 1500);
    EXPECT_EQ(made.shortBreakDuration, 300);
    EXPECT_EQ(made.longBreakDuration, 900);
    EXPECT_EQ(made.timerDuration, 900);
    EXPECT_EQ(made.sessionsBeforeLongBreak, 4);
    EXPECT_EQ(made.finishSound, ReminderSound::drop);
    EXPECT_TRUE(made.fadeBorderWhileRunning);
    EXPECT_EQ(made.runMark, std::nullopt);
    // A stopped timer shows pausedInterval, so a new one needs the whole focus length here, not 0.
    EXPECT_EQ(made.pausedInterval, 1500);
    EXPECT_EQ(made.scale, 1);
    EXPECT_EQ(made.addedAt, f.scheduler.clock().now());
    ASSERT_NE(f.slot.view(id), nullptr);
    // The frame includes a 6 pt margin around the card, while the record's position is that of the
    // card itself.
    EXPECT_EQ(f.slot.view(id)->frame().origin, (Point{made.x - 6, made.y - 6}));
    EXPECT_TRUE(f.slot.view(id)->isSelected());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Timer"));
    f.undo().undo();
    EXPECT_TRUE(f.slot.records().isEmpty());
}

TEST(FocusTimerHostingTest, RunStateChangesRegisterNoStep)
{
    TimerFixture f;
    const FloatingFocusTimer timer = timerAt(40, 40);
    f.slot.reload({timer});
    FloatingFocusTimer started = timer;
    started.runMark = f.scheduler.clock().now().addingSeconds(1500);
    // The last argument turns undo registration off, even though a name is given.
    f.hosting.apply({started}, QStringLiteral("Start Timer"), false);
    EXPECT_EQ(f.slot.records().first().runMark, started.runMark);
    EXPECT_EQ(f.slot.view(timer.id)->focusTimer(), started) << "the card shows it";
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());
    // Registration is on by default here, so it is the unchanged list that prevents the step.
    f.hosting.apply({started}, QStringLiteral("Rename Timer"));
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "an equal list does nothing";
}

// Undo puts back what the edit changed, but compares the run state first: if the clock was started
// or stopped since the edit, the present run is kept.
TEST(FocusTimerHostingTest, UndoKeepsTheClockThatRanSince)
{
    TimerFixture f;
    const Date now = f.scheduler.clock().now();
    FloatingFocusTimer timer = timerAt(40, 40);
    f.slot.reload({timer});

    // A rename, then a start without undo: undoing the rename keeps the timer running.
    FloatingFocusTimer renamed = timer;
    renamed.title = QStringLiteral("Write");
    f.hosting.update(renamed, QStringLiteral("Rename Timer"));
    f.endUndoStep();
    FloatingFocusTimer running = renamed;
    running.runMark = now.addingSeconds(1500);
    f.hosting.apply({running}, std::nullopt, false);
    // Restoring the old record whole would also bring back its empty runMark and stop a timer the
    // user had started.
    f.undo().undo();
    EXPECT_EQ(f.slot.records().first().title, std::nullopt);
    EXPECT_EQ(f.slot.records().first().runMark, running.runMark);
    f.undo().redo();
    EXPECT_EQ(f.slot.records().first().title, QStringLiteral("Write"));
    EXPECT_EQ(f.slot.records().first().runMark, running.runMark);

    // A rename right after it, nothing run since: the earlier record comes back whole.
    FloatingFocusTimer again = f.slot.records().first();
    again.title = QStringLiteral("Read");
    f.hosting.update(again, QStringLiteral("Rename Timer"));
    f.endUndoStep();
    f.undo().undo();
    // Running holds the title Write and the live mark, so the comparison covers both the text and
    // the run.
    EXPECT_EQ(f.slot.records().first(), running);
}

// A mark cannot be carried between modes, as it is an end for a timer and a start for a stopwatch.
// The undone change therefore comes back stopped.
TEST(FocusTimerHostingTest, UndoingAModeChangeStopsTheTimer)
{
    TimerFixture f;
    FloatingFocusTimer timer = timerAt(40, 40);
    timer.mode = FloatingFocusTimer::Mode::timer;
    timer.timerDuration = 600;
    timer.pausedInterval = 120;
    timer.runMark = f.scheduler.clock().now().addingSeconds(120);
    f.slot.reload({timer});

    FloatingFocusTimer stopwatch = timer;
    stopwatch.mode = FloatingFocusTimer::Mode::stopwatch;
    stopwatch.runMark.reset();
    stopwatch.pausedInterval = 0;
    f.hosting.update(stopwatch, QStringLiteral("Change Timer Mode"));
    f.endUndoStep();
    f.undo().undo();
    const FloatingFocusTimer &back = f.slot.records().first();
    EXPECT_EQ(back.mode, FloatingFocusTimer::Mode::timer);
    EXPECT_FALSE(back.isRunning());
    // The full 600 s, not the 120 that were left when the mode was changed.
    EXPECT_EQ(back.pausedInterval, 600);
}

TEST(FocusTimerHostingTest, DragsAndBothDeletes)
{
    TimerFixture f;
    const FloatingFocusTimer a = timerAt(40, 40);
    // Far enough down that the cards do not overlap and the press below can hit just the first.
    const FloatingFocusTimer b = timerAt(40, 400);
    f.slot.reload({a, b});
    f.endUndoStep();

    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseMove(f.viewport(), QPoint(110, 100));
    EXPECT_TRUE(f.slot.view(a.id)->isDragging());
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, QPoint(110, 100));
    // The pointer moves by 30 and 20, which takes the card from 40, 40 to 70, 60.
    EXPECT_EQ(f.slot.records().first().x, 70);
    EXPECT_EQ(f.slot.records().first().y, 60);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Timer"));

    // The drag has been dealing with the first card, so selections are ended before trying a
    // delete with nothing selected.
    endSingleFloatingSelections(f.host());
    EXPECT_FALSE(deleteSelectedFloatingObject(f.host())) << "no timer selected";
    f.hosting.select(b.id);
    // The menu is owned here and so outlives the card, which its own last action deletes.
    std::unique_ptr<QMenu> menu = f.slot.view(a.id)->buildSettingsMenu();
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Delete Timer"));
    menu->actions().last()->trigger();
    f.endUndoStep();
    EXPECT_EQ(f.slot.records().size(), 1);
    // The second card was the selected one, yet deleting the first from its menu clears the
    // selection too.
    EXPECT_EQ(f.slot.selectedID(), std::nullopt) << "the card's delete ends the selection";
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Timer"));

    f.hosting.select(b.id);
    EXPECT_TRUE(deleteSelectedFloatingObject(f.host()));
    EXPECT_TRUE(f.slot.records().isEmpty());
    f.endUndoStep();
    f.undo().undo();
    EXPECT_NE(f.slot.view(b.id), nullptr);
}

TEST(FocusTimerHostingTest, ARunEndingOnTheNoteSurfacesItOnce)
{
    TimerFixture f;
    // Without an exposed window the cards would not tick twice a second, and the half-second
    // checks below would not hold.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    int surfaced = 0;
    f.host().surfaceNoteForFinishedTimer = [&surfaced] {
        ++surfaced;
    };
    const Date now = f.scheduler.clock().now();
    using Mode = FloatingFocusTimer::Mode;
    // The heights used below are 260 apart, more than a frame's 235.839, so the cards stay clear
    // of each other.
    const auto timer = [&](Mode mode, std::optional<Date> runMark, double y) {
        FloatingFocusTimer made = timerAt(40, y);
        made.mode = mode;
        made.runMark = runMark;
        return made;
    };
    FloatingFocusTimer running = timer(Mode::timer, now.addingSeconds(60), 40);
    const FloatingFocusTimer paused = timer(Mode::focus, std::nullopt, 300);
    // Its mark lies in the past because a stopwatch counts from there; it must not be taken for a
    // run that has ended.
    const FloatingFocusTimer stopwatch = timer(Mode::stopwatch, now.addingSeconds(-10), 560);
    f.hosting.apply({running, paused, stopwatch}, std::nullopt, false);
    f.endUndoStep(); // the cards come on screen

    f.scheduler.advanceSeconds(59.5);
    EXPECT_EQ(surfaced, 0);
    f.scheduler.advanceSeconds(0.5);
    EXPECT_EQ(surfaced, 1);
    EXPECT_FALSE(f.slot.records().first().isRunning()) << "a timer stops at its end";
    f.scheduler.advanceSeconds(600);
    EXPECT_EQ(surfaced, 1) << "a run that ended stays reported, the others never end";

    // Started again, it is watched again (a visible card looks twice a second); deleted before
    // its end, it is not.
    running.runMark = f.scheduler.clock().now().addingSeconds(30);
    f.hosting.apply({running, paused}, std::nullopt, false);
    f.endUndoStep();
    // The extra half second leaves room for one more look of the visible card after the end.
    f.scheduler.advanceSeconds(30.5);
    EXPECT_EQ(surfaced, 2);
    running.runMark = f.scheduler.clock().now().addingSeconds(30);
    f.hosting.apply({running}, std::nullopt, false);
    // Removed before any time passes, so the 60 s below run beyond an end that no longer belongs
    // to the note.
    f.hosting.apply({}, std::nullopt, false);
    f.scheduler.advanceSeconds(60);
    EXPECT_EQ(surfaced, 2);
}

TEST(FocusTimerHostingTest, OnlyACardStillOnTheNoteReportsItsFinish)
{
    TimerFixture f;
    int surfaced = 0;
    const FloatingFocusTimer timer = timerAt(40, 40);
    f.slot.reload({timer});
    // Becomes null once the card is deleted, so the later assertion can tell a waiting card from a
    // destroyed one.
    const QPointer<FloatingFocusTimerView> card = f.slot.view(timer.id);
    ASSERT_TRUE(card);
    // The callback is not set yet, and a finish must pass quietly without it.
    f.hosting.timerDidFinish(*card);
    EXPECT_EQ(surfaced, 0) << "no note to bring forward";

    f.host().surfaceNoteForFinishedTimer = [&surfaced] {
        ++surfaced;
    };
    f.hosting.timerDidFinish(*card);
    EXPECT_EQ(surfaced, 1);
    // Takes the record away while the card object lives on. A finish reported in that gap must not
    // bring the note forward.
    f.slot.reload({});
    ASSERT_TRUE(card) << "still waiting for its deletion";
    f.hosting.timerDidFinish(*card);
    EXPECT_EQ(surfaced, 1);
}
