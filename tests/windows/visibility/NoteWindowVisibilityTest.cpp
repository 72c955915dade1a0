/*
 * Drives NoteVisibility over a fake stacking order and a clock moved by hand, checking when a note
 * window counts as seen, when a window in front buries it, and when the delayed re-evaluation may
 * run. The tests open notes with openNotes, lay out the probe's list with stackFrontToBack and
 * then change one condition at a time. The probe's read count stands for the work done: a pass
 * that runs reads the stack, so an unchanged count means that no pass ran.
 */
#include "FullPictureSteps.h"
#include "VisibilityFixture.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowPresence.h"

namespace {

using NoteWindowVisibilityTest = VisibilityFixture;

TEST_F(NoteWindowVisibilityTest, SeenOnlyWhenShownUnminimisedOpaqueAndExposed)
{
    NoteWindow *window = openNotes({note("a", Rect(100, 100, 300, 300))}).first();
    EXPECT_TRUE(desktop->room<NoteVisibility>().isEffectivelyVisible(*window));

    // The alpha limit is exclusive: 0.05 itself counts as unseen and 0.051 as seen. The window
    // keeps 0.051 from here on, so the later refusals come from minimising and ordering out, not
    // from fading.
    setNoteWindowAlpha(*window, 0.05);
    EXPECT_FALSE(desktop->room<NoteVisibility>().isEffectivelyVisible(*window));
    setNoteWindowAlpha(*window, 0.051);
    EXPECT_TRUE(desktop->room<NoteVisibility>().isEffectivelyVisible(*window));

    desktop->minimizedNotes().insert(*noteWindowNoteID(*window));
    EXPECT_FALSE(desktop->room<NoteVisibility>().isEffectivelyVisible(*window));
    // Undone before the next step, or the ordered-out check would pass merely because the note is
    // still minimised.
    desktop->minimizedNotes().clear();

    orderOutNoteWindow(*window);
    EXPECT_FALSE(desktop->room<NoteVisibility>().isEffectivelyVisible(*window));
}

TEST_F(NoteWindowVisibilityTest, OnlyNoteWindowsInFrontAtTheSameLevelOrAboveBury)
{
    NoteRecord backNote = note("back", Rect(100, 100, 300, 300));
    // Both notes share one frame, so whichever is in front covers the other fully, and only order,
    // alpha, minimising and level decide.
    NoteRecord frontNote = note("front", Rect(100, 100, 300, 300));
    const QList<NoteWindow *> windows = openNotes({backNote, frontNote});
    NoteWindow *back = windows[0];
    NoteWindow *front = windows[1];

    stackFrontToBack({front, back});
    // One reading of the order serves the four queries below. The later calls pass none, and their
    // answers follow each new layout of the probe.
    const auto order = desktop->room<NoteVisibility>().visibleWindowsFrontToBack();
    ASSERT_TRUE(order.has_value());
    EXPECT_TRUE(desktop->room<NoteVisibility>().isWindowBuried(*back, order));
    EXPECT_FALSE(desktop->room<NoteVisibility>().isWindowBuried(*front, order));
    EXPECT_FALSE(desktop->room<NoteVisibility>().isVisibleAndUnburied(*back, order));
    EXPECT_TRUE(desktop->room<NoteVisibility>().isVisibleAndUnburied(*front, order));

    // Behind it, however large, never counts.
    stackFrontToBack({back, front});
    EXPECT_FALSE(desktop->room<NoteVisibility>().isWindowBuried(*back));

    stackFrontToBack({front, back});
    setNoteWindowAlpha(*front, 0.05);
    EXPECT_FALSE(desktop->room<NoteVisibility>().isWindowBuried(*back)) << "a faded cover";
    setNoteWindowAlpha(*front, 1);
    desktop->minimizedNotes().insert(frontNote.id);
    EXPECT_FALSE(desktop->room<NoteVisibility>().isWindowBuried(*back)) << "a minimised cover";
    desktop->minimizedNotes().clear();

    // Only the back note floats now: front is still listed first but sits at a lower level.
    // Floating both evens the levels, and the cover counts again.
    store->updateNote(backNote.id, false, [](NoteRecord &r) { r.isFloating = true; });
    EXPECT_FALSE(desktop->room<NoteVisibility>().isWindowBuried(*back))
        << "a cover at a lower level";
    store->updateNote(frontNote.id, false, [](NoteRecord &r) { r.isFloating = true; });
    EXPECT_TRUE(desktop->room<NoteVisibility>().isWindowBuried(*back)) << "both floating";

    // With no order to go by the answer falls back to not buried, although the same two windows
    // were buried a step earlier.
    probe.available = false;
    EXPECT_FALSE(desktop->room<NoteVisibility>().isWindowBuried(*back)) << "no stacking order";
}

TEST_F(NoteWindowVisibilityTest, ABurstOfWindowEventsGivesOnePassAfterTheLast)
{
    openNotes({note("a", Rect(100, 100, 300, 300))});
    stackFrontToBack({});
    // Opening the notes may itself read the stack, so the checks count from here.
    const int readsBefore = probe.readCount;

    // The request due in 0.2 s takes the place of the one due in 3 s: one read at 0.2 s, and none
    // when the 3 s mark passes during the next 5 s.
    desktop->room<NoteVisibility>().scheduleBuriedWindowReevaluation(3);
    desktop->room<NoteVisibility>().scheduleBuriedWindowReevaluation(0.2);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(probe.readCount, readsBefore + 1);
    scheduler.advanceSeconds(5);
    EXPECT_EQ(probe.readCount, readsBefore + 1);
    EXPECT_FALSE(desktop->room<NoteVisibility>().pendingBuriedWindowReevaluation.isPending());
}

TEST_F(NoteWindowVisibilityTest, NothingIsReevaluatedWhileDraggingOrInTheFullPicture)
{
    const NoteRecord record = note("a", Rect(100, 100, 300, 300));
    openNotes({record});
    const int readsBefore = probe.readCount;

    // This pass is asked for before the drag begins, and it too must be gone once a request has
    // been made during the drag.
    desktop->room<NoteVisibility>().scheduleBuriedWindowReevaluation(0.35);
    desktop->room<ObservedNoteState>().setDraggingNoteID(record.id);
    desktop->room<NoteVisibility>().scheduleBuriedWindowReevaluation(0.35);
    EXPECT_FALSE(desktop->room<NoteVisibility>().pendingBuriedWindowReevaluation.isPending());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(probe.readCount, readsBefore);

    desktop->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);
    // The drag has ended by now, so only the full picture can hold the pass back.
    showFullPicture();
    desktop->room<NoteVisibility>().scheduleBuriedWindowReevaluation(0.35);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(probe.readCount, readsBefore);
}

TEST_F(NoteWindowVisibilityTest, LeavingTheProgramAbandonsTheRemainingActivationSteps)
{
    openNotes({note("a", Rect(100, 100, 300, 300))});
    int ran = 0;
    QList<std::function<void()>> steps;
    // The third of ten steps makes the program inactive, so the seven after it must not run.
    for (int i = 0; i < 10; ++i)
        steps.append([&] {
            if (++ran == 3)
                applicationActive = false;
        });
    // The first step runs within this call and the second after activationStepSeconds, so the
    // steps are spread over time and activity can change between them.
    desktop->room<NoteVisibility>().runActivationSteps(steps, 0);
    EXPECT_EQ(ran, 1);
    scheduler.advanceSeconds(NoteVisibility::activationStepSeconds);
    EXPECT_EQ(ran, 2);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(ran, 3);
    // Becoming active again does not resume the abandoned steps.
    applicationActive = true;
    scheduler.advanceSeconds(1);
    EXPECT_EQ(ran, 3);
}

} // namespace
