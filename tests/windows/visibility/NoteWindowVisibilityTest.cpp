#include "FullPictureSteps.h"
#include "VisibilityFixture.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/visibility/NoteVisibility.h"

namespace {

using NoteWindowVisibilityTest = VisibilityFixture;

TEST_F(NoteWindowVisibilityTest, SeenOnlyWhenShownUnminimisedOpaqueAndExposed)
{
    NoteWindow *window = openNotes({note("a", Rect(100, 100, 300, 300))}).first();
    EXPECT_TRUE(manager->noteVisibility().isEffectivelyVisible(*window));

    window->setAlphaValue(0.05);
    EXPECT_FALSE(manager->noteVisibility().isEffectivelyVisible(*window));
    window->setAlphaValue(0.051);
    EXPECT_TRUE(manager->noteVisibility().isEffectivelyVisible(*window));

    manager->minimizedNoteIDs.insert(*window->noteID);
    EXPECT_FALSE(manager->noteVisibility().isEffectivelyVisible(*window));
    manager->minimizedNoteIDs.clear();

    window->orderOut();
    EXPECT_FALSE(manager->noteVisibility().isEffectivelyVisible(*window));
}

TEST_F(NoteWindowVisibilityTest, OnlyNoteWindowsInFrontAtTheSameLevelOrAboveBury)
{
    NoteRecord backNote = note("back", Rect(100, 100, 300, 300));
    NoteRecord frontNote = note("front", Rect(100, 100, 300, 300));
    const QList<NoteWindow *> windows = openNotes({backNote, frontNote});
    NoteWindow *back = windows[0];
    NoteWindow *front = windows[1];

    stackFrontToBack({front, back});
    const auto order = manager->noteVisibility().visibleWindowsFrontToBack();
    ASSERT_TRUE(order.has_value());
    EXPECT_TRUE(manager->noteVisibility().isWindowBuried(*back, order));
    EXPECT_FALSE(manager->noteVisibility().isWindowBuried(*front, order));
    EXPECT_FALSE(manager->noteVisibility().isVisibleAndUnburied(*back, order));
    EXPECT_TRUE(manager->noteVisibility().isVisibleAndUnburied(*front, order));

    // Behind it, however large, never counts.
    stackFrontToBack({back, front});
    EXPECT_FALSE(manager->noteVisibility().isWindowBuried(*back));

    stackFrontToBack({front, back});
    front->setAlphaValue(0.05);
    EXPECT_FALSE(manager->noteVisibility().isWindowBuried(*back)) << "a faded cover";
    front->setAlphaValue(1);
    manager->minimizedNoteIDs.insert(frontNote.id);
    EXPECT_FALSE(manager->noteVisibility().isWindowBuried(*back)) << "a minimised cover";
    manager->minimizedNoteIDs.clear();

    store->updateNote(backNote.id, false, [](NoteRecord &r) { r.isFloating = true; });
    EXPECT_FALSE(manager->noteVisibility().isWindowBuried(*back)) << "a cover at a lower level";
    store->updateNote(frontNote.id, false, [](NoteRecord &r) { r.isFloating = true; });
    EXPECT_TRUE(manager->noteVisibility().isWindowBuried(*back)) << "both floating";

    probe.available = false;
    EXPECT_FALSE(manager->noteVisibility().isWindowBuried(*back)) << "no stacking order";
}

TEST_F(NoteWindowVisibilityTest, ABurstOfWindowEventsGivesOnePassAfterTheLast)
{
    openNotes({note("a", Rect(100, 100, 300, 300))});
    stackFrontToBack({});
    const int readsBefore = probe.readCount;

    manager->noteVisibility().scheduleBuriedWindowReevaluation(3);
    manager->noteVisibility().scheduleBuriedWindowReevaluation(0.2);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(probe.readCount, readsBefore + 1);
    scheduler.advanceSeconds(5);
    EXPECT_EQ(probe.readCount, readsBefore + 1);
    EXPECT_FALSE(manager->noteVisibility().pendingBuriedWindowReevaluation.isPending());
}

TEST_F(NoteWindowVisibilityTest, NothingIsReevaluatedWhileDraggingOrInTheFullPicture)
{
    const NoteRecord record = note("a", Rect(100, 100, 300, 300));
    openNotes({record});
    const int readsBefore = probe.readCount;

    manager->noteVisibility().scheduleBuriedWindowReevaluation(0.35);
    manager->observedNoteState().setDraggingNoteID(record.id);
    manager->noteVisibility().scheduleBuriedWindowReevaluation(0.35);
    EXPECT_FALSE(manager->noteVisibility().pendingBuriedWindowReevaluation.isPending());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(probe.readCount, readsBefore);

    manager->observedNoteState().setDraggingNoteID(std::nullopt);
    showFullPicture();
    manager->noteVisibility().scheduleBuriedWindowReevaluation(0.35);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(probe.readCount, readsBefore);
}

TEST_F(NoteWindowVisibilityTest, LeavingTheProgramAbandonsTheRemainingActivationSteps)
{
    openNotes({note("a", Rect(100, 100, 300, 300))});
    int ran = 0;
    QList<std::function<void()>> steps;
    for (int i = 0; i < 10; ++i)
        steps.append([&] {
            if (++ran == 3)
                applicationActive = false;
        });
    manager->noteVisibility().runActivationSteps(steps, 0);
    EXPECT_EQ(ran, 1);
    scheduler.advanceSeconds(NoteVisibility::activationStepSeconds);
    EXPECT_EQ(ran, 2);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(ran, 3);
    applicationActive = true;
    scheduler.advanceSeconds(1);
    EXPECT_EQ(ran, 3);
}

} // namespace
