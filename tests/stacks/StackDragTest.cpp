/*
 * Starts drags through dragStack, the title strip or mouse events on a note's paper, then advances
 * the manual clock so the drag's ticker and delayed work run. The test button and the screens'
 * pointer stand in for the mouse. A release freezes the session and lets the members glide for 0.4
 * s before the settle puts them at start frame plus offset. A new press or drag, or a quit,
 * settles sooner. The cursor push count, content freezes and order-front holds are checked against
 * their state before the drag, so an unbalanced take and give-back shows up.
 */
#include "DropFixture.h"
#include "StackTestDesktops.h"
#include "model/stacks/StackDragSession.h"
#include "platform/input/CursorStack.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistence.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/services/StackTitleStripPress.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QTest>

// Dragging whole stacks through the real controller, window manager and ticker on the manual
// clock: the start, the release and its settle, a new press meanwhile, the holds the drag takes
// and gives back, the window order, and quitting mid-drag.
class StackDragTest : public DropFixture
{
protected:
    // Front first: a column with tops at 700, 660 and 620; a second stack to its right.
    NoteRecord a = note(QStringLiteral("a"), {300, 400, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {300, 360, 300, 300});
    NoteRecord c = note(QStringLiteral("c"), {300, 320, 300, 300});
    NoteRecord d = note(QStringLiteral("d"), {900, 400, 300, 300});
    // The second column spans 900 to 1200 across and the first 300 to 600, so a carry of 600 to
    // the right lays a exactly on d and b on e.
    NoteRecord e = note(QStringLiteral("e"), {900, 360, 300, 300});
    NoteStack *stack = nullptr;
    NoteStack *other = nullptr;
    StackTestDesktops desktops;
    int cursors = 0;

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b, c, d, e});
        for (const QUuid &id : desktop->openWindowIDs())
            window(id).virtualDesktops = &desktops;
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        other = stackAt({{d.id, d.frame}, {e.id, e.frame}});
        // Read last, as the baseline for the cursor checks: a drag in progress must stand one
        // above it, and a finished one back at it.
        cursors = CursorStack::pushCount();
    }

    // Pressed at (500, 500), carried to the point for a few frames with the button down.
    void dragTo(NoteStack &dragged, Point to)
    {
        // The button goes down before any frame runs, because a step with the button up no longer
        // reads the pointer and the stack would not follow it.
        button.held = true;
        screens.pointer = {500, 500};
        // True marks a drag that hides the stack's bar; a drag by the bar itself passes false.
        controller().stackDrag().dragStack(dragged, true, {500, 500});
        screens.pointer = to;
        // Three steps of 1/60 s leave the middle member 0.26³, about 2 %, and the bottom one
        // 0.52³, about 14 %, of the way short. A release straight afterwards therefore still has a
        // glide to finish.
        scheduler.advanceSeconds(3.0 / 60);
    }

    void letGo(NoteStack &dragged, Point at)
    {
        // The button is up before the release is reported, so ticks during the glide keep the
        // release point instead of following the pointer.
        button.held = false;
        controller().stackDrag().endStackDrag(dragged, at);
    }

    bool frozen(const NoteRecord &record) { return window(record.id).isContentFrozen(); }
    Rect frameOf(const NoteRecord &record) { return window(record.id).frame(); }
};

TEST_F(StackDragTest, AReleaseSettlesFourTenthsLaterOrAtOnceWhenCompressedAndOnlyOnce)
{
    dragTo(*stack, {620, 450});
    EXPECT_TRUE(controller().stackDrag().isDraggingStackOf(b.id));
    EXPECT_FALSE(controller().stackDrag().isDraggingStackOf(d.id));
    EXPECT_TRUE(controller().stackDrag().isDraggingAnyStack());
    EXPECT_TRUE(desktop->room<ObservedNoteState>().isNoteOrStackDragging())
        << "the notes' editors hold their offers";
    EXPECT_EQ(CursorStack::pushCount(), cursors + 1) << "one closed hand for the whole drag";
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_TRUE(frozen(*record));

    letGo(*stack, {620, 450});
    ASSERT_TRUE(stack->absorb.absorbFrozenForSettle);
    // A second release changes nothing.
    controller().stackDrag().endStackDrag(*stack, {900, 100});
    EXPECT_EQ(stack->drag.dragSession->currentMouse, Point(620, 450));
    // 0.39 s and then 0.02 s more bracket the 0.4 s settle: still pending at 0.39, done by 0.41.
    scheduler.advanceSeconds(0.39);
    EXPECT_TRUE(stack->drag.dragSession) << "the lower members still glide";

    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(stack->drag.dragSession);
    for (const NoteRecord *record : {&a, &b, &c}) {
        EXPECT_EQ(frameOf(*record), record->frame.offsetBy(120, -50));
        EXPECT_FALSE(frozen(*record));
    }
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    EXPECT_FALSE(controller().stackDrag().isDraggingAnyStack());
    EXPECT_FALSE(desktop->room<ObservedNoteState>().isNoteOrStackDragging());

    controller().stackCompression().compressStack(*stack, false);
    // Compressing moves the members, so the second drag is measured from this layout and not from
    // the records' frames.
    const QHash<QUuid, Rect> compressed = controller().layout();
    dragTo(*stack, {400, 600});
    letGo(*stack, {400, 600});
    // The clock has not moved since the release, so the settle must have run inside endStackDrag.
    EXPECT_FALSE(stack->drag.dragSession) << "a compressed stack settles at once";
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_EQ(frameOf(*record), compressed.value(record->id).offsetBy(-100, 100));
    EXPECT_EQ(CursorStack::pushCount(), cursors);
}

TEST_F(StackDragTest, ANewDragOrPressSettlesAFrozenDragFirst)
{
    dragTo(*other, {560, 500});
    // No time passes after this release, which leaves the other stack frozen in mid-glide when the
    // next drag begins.
    letGo(*other, {560, 500});
    ASSERT_TRUE(other->drag.dragSession);

    dragTo(*stack, {500, 440});
    EXPECT_FALSE(other->drag.dragSession) << "only one stack is dragged at a time";
    EXPECT_EQ(frameOf(d), d.frame.offsetBy(60, 0));
    EXPECT_EQ(frameOf(e), e.frame.offsetBy(60, 0));
    // One above the baseline, not two: the settled drag gave its closed hand back and the new one
    // took its own.
    EXPECT_EQ(CursorStack::pushCount(), cursors + 1);

    letGo(*stack, {500, 440});
    ASSERT_TRUE(stack->absorb.absorbFrozenForSettle);
    EXPECT_EQ(controller().stackDrag().pressTitleStrip(b.id), StackTitleStripPress::Probing);
    EXPECT_FALSE(stack->drag.dragSession) << "the press settled the drag first";
    EXPECT_EQ(frameOf(c), c.frame.offsetBy(0, -60));
    // A press answered with Probing needs its probe ended, even when no drag came of it.
    controller().stackDrag().endTitleStripProbe(b.id);
    EXPECT_EQ(CursorStack::pushCount(), cursors);
}

TEST_F(StackDragTest, APressOnAStackItsSettleMergedAwayIsDropped)
{
    listNotesOnScreen({a.id, b.id, c.id, d.id, e.id});
    // Carried right onto the other stack's pile and let go there.
    dragTo(*stack, {1100, 500});
    // The offset of 600 drops the pile on the other column and arms the absorb. The merge itself
    // waits for the settle, which the press below triggers.
    letGo(*stack, {1100, 500});
    ASSERT_TRUE(stack->absorb.absorbArmed);
    // The merge may delete the stack, and a QPointer turns null then, where the raw pointer would
    // dangle.
    const QPointer<NoteStack> dragged = stack;

    EXPECT_EQ(controller().stackDrag().pressTitleStrip(b.id), StackTitleStripPress::Held);
    EXPECT_FALSE(controller().isLive(dragged));
    // The merged members go in front of the receiving stack's own and keep their order.
    EXPECT_EQ(other->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id, d.id, e.id}));
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0) << "no probe began";
    EXPECT_EQ(CursorStack::pushCount(), cursors);
}

TEST_F(StackDragTest, TheTitleStripCarriesTheStackInQtCoordinatesAndALooseNoteMovesAlone)
{
    // An id that belongs to no stack, so the press is left to the window's own move.
    const QUuid loose = QUuid::createUuid();
    EXPECT_EQ(controller().stackDrag().pressTitleStrip(loose), StackTitleStripPress::Window);
    stack->peekedOutIDs = {c.id};
    EXPECT_EQ(controller().stackDrag().pressTitleStrip(c.id), StackTitleStripPress::Window)
        << "a peeked-out member keeps the window's own move";
    stack->peekedOutIDs.clear();

    ASSERT_EQ(controller().stackDrag().pressTitleStrip(a.id), StackTitleStripPress::Probing);
    button.held = true;
    // Qt's y runs down: 30 down on screen is 30 lower in the stack's space.
    ASSERT_TRUE(controller().stackDrag().beginTitleStripDrag(a.id, QPointF(400, 300)));
    controller().stackDrag().moveTitleStripDrag(a.id, QPointF(450, 330));
    // Travel comes from the two points handed in, (450 - 400, -(330 - 300)). The clock has not
    // advanced, so no ticker frame is needed for it.
    EXPECT_EQ(stack->drag.dragSession->travel(), Point(50, -30));
    button.held = false;
    controller().stackDrag().endTitleStripDrag(a.id, QPointF(450, 330));
    controller().stackDrag().endTitleStripProbe(a.id);
    // Long enough for the 0.4 s glide and its settle.
    scheduler.advanceSeconds(0.5);
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_EQ(frameOf(*record), record->frame.offsetBy(50, -30));
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
}

TEST_F(StackDragTest, APressOnABuriedMembersPaperCarriesTheStackOnceItMovesFourPoints)
{
    auto *paper = window(c.id).findChild<NoteRootView *>();
    ASSERT_TRUE(paper);
    button.held = true;
    QTest::mousePress(paper, Qt::LeftButton, {}, QPoint(150, 200));
    // 2 across and 3 down is √13, about 3.6 points in a straight line, just under the threshold;
    // adding the two would give 5 and start the drag too early.
    QTest::mouseMove(paper, QPoint(152, 203));
    EXPECT_FALSE(stack->drag.dragSession);
    QTest::mouseMove(paper, QPoint(180, 220));
    ASSERT_TRUE(stack->drag.dragSession);
    button.held = false;
    QTest::mouseRelease(paper, Qt::LeftButton, {}, QPoint(180, 220));
    EXPECT_TRUE(stack->absorb.absorbFrozenForSettle);

    scheduler.advanceSeconds(0.4);
    // The offset counts from the press at (150, 200), not from where the threshold was crossed: 30
    // right and 20 down, which is -20 with y running up.
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_EQ(frameOf(*record), record->frame.offsetBy(30, -20));
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
}

TEST_F(StackDragTest, AResetOrDissolveMidDragGivesTheCursorAndTheFreezesBack)
{
    dragTo(*stack, {520, 480});
    // No release comes first, so the reset itself has to undo what the drag's start took.
    controller().stackDrag().resetStackDragState(*stack);
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    EXPECT_FALSE(frozen(a));
    EXPECT_FALSE(controller().stackDrag().isDraggingAnyStack());
    // A second reset gives nothing back twice.
    controller().stackDrag().resetStackDragState(*stack);
    EXPECT_EQ(CursorStack::pushCount(), cursors);

    dragTo(*other, {520, 480});
    // Dissolving in mid-drag must give the holds back too. From here on the test looks at the
    // cursor and d's window, no longer at the stack.
    controller().stackLifecycle().dissolveStack(other, false, false, false);
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    EXPECT_FALSE(frozen(d));
}

TEST_F(StackDragTest, AnOrderFrontHoldEndsAfterTheSettleUnlessANewerDragHoldsIt)
{
    dragTo(*stack, {520, 500});
    EXPECT_TRUE(window(a.id).suppressOrderFront);
    letGo(*stack, {520, 500});
    scheduler.advanceSeconds(0.41);
    ASSERT_FALSE(stack->drag.dragSession);
    EXPECT_TRUE(window(a.id).suppressOrderFront) << "held 0.18 s past the settle";

    // The second drag holds the windows again before the first one's release comes due.
    dragTo(*stack, {540, 500});
    // Counted from the first release, its settle falls at 0.4 s and its hold would end at about
    // 0.58 s. The clock stood at 0.41, the new drag's frames took it to 0.46, and this takes it to
    // 0.66, past that due time with the second drag still running.
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(window(a.id).suppressOrderFront);
    EXPECT_TRUE(window(c.id).suppressOrderFront);

    letGo(*stack, {540, 500});
    // The glide, the hold after the settle, and a small margin so that the delayed release is due.
    scheduler.advanceSeconds(0.4 + 0.18 + 0.01);
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_FALSE(window(record->id).suppressOrderFront);
}

TEST_F(StackDragTest, WithASheetShowingTheRaiseWaitsForAnOrderingRefresh)
{
    QWidget sheet;
    sheet.setWindowModality(Qt::ApplicationModal);
    sheet.show();
    dragTo(*stack, {520, 500});
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    EXPECT_TRUE(stack->ordering.orderingRetryWork.isPending());
    letGo(*stack, {520, 500});
    // Hidden before the clock moves, so a retry that comes due finds no modal window and has no
    // reason to wait again.
    sheet.hide();
    scheduler.advanceSeconds(0.12);
    EXPECT_FALSE(stack->ordering.orderingRetryWork.isPending());
}

TEST_F(StackDragTest, QuittingMidDragLandsTheStackWhereThePointerIsAndRecordsIt)
{
    dragTo(*stack, {600, 500});
    // The pointer went on after the last frame; the button is still down.
    screens.pointer = {700, 420};

    // The flush has to read the pointer once more and settle on the spot: the last frame saw (600,
    // 500), but the stack lands by 700 - 500 and 420 - 500.
    ASSERT_TRUE(controller().stackPersistence().flushForQuit());

    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    for (const NoteRecord *record : {&a, &b, &c}) {
        EXPECT_EQ(frameOf(*record), record->frame.offsetBy(200, -80));
        EXPECT_EQ(stored(record->id).frame, record->frame.offsetBy(200, -80));
    }
    // Read back from disk, because the stored records checked above could be right before anything
    // is written.
    QHash<QUuid, Rect> onDisk;
    for (const NoteRecord &record : notesOnDisk())
        onDisk.insert(record.id, record.frame);
    EXPECT_EQ(onDisk.value(c.id), c.frame.offsetBy(200, -80)) << "written before the quit ends";
}

// The drag's start makes the front the note last looked at; a drag that hides the bar fades it
// out over 0.12 s, one by the bar keeps the bar's orientation until the drag ends.
TEST_F(StackDragTest, TheStartRecordsTheFrontAndFadesOrLocksTheBar)
{
    // Another stack's note is made the last viewed one first, so that the drag's change to a can
    // be seen.
    desktop->recordLastViewed(d.id);
    controller().stackChrome().refreshStackChrome(*stack, 0, true);
    StackBarPanel *bar = stack->chrome.stackBarPanel;
    ASSERT_NE(bar, nullptr);
    bar->setWindowOpacity(1);

    dragTo(*stack, {520, 480});
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, a.id);
    EXPECT_EQ(controller().peek().lastStackDragPeekTarget->representativeNoteID, a.id);
    EXPECT_FALSE(stack->drag.stackBarDragLocksVertical);
    // The drag's three frames have already used 0.05 s, so the 0.12 s fade is over by now.
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(bar->windowOpacity(), 0);
    letGo(*stack, {520, 480});
    scheduler.advanceSeconds(0.5);

    bar->barView().setVertical(true);
    // Set by hand because a bar faded for a drag is held back for 0.8 s after the settle, and only
    // about 0.1 s of that has passed.
    bar->setWindowOpacity(1);
    button.held = true;
    // Called directly, since dragTo starts drags that hide the bar.
    controller().stackDrag().dragStack(*stack, false, {500, 500});
    EXPECT_TRUE(stack->drag.stackBarDragLocksVertical);
    // Longer than the 0.12 s fade, so a fade started by mistake would show in the opacity.
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(bar->windowOpacity(), 1) << "dragged by its bar, the bar stays";
    letGo(*stack, {500, 500});
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(stack->drag.stackBarDragLocksVertical);
}

// Whatever left a member at another level or faded during the drag, the release shows every
// member whole at its stack's level again.
TEST_F(StackDragTest, TheReleaseGivesTheMembersTheirLevelAndAlphaBack)
{
    dragTo(*stack, {520, 480});
    window(b.id).setLevel(NoteWindow::Level::Floating);
    window(c.id).setAlphaValue(0.4);
    letGo(*stack, {520, 480});
    // Checked with no time passed since the release, so level and alpha must return at once and
    // not with the later settle.
    EXPECT_EQ(window(b.id).level(), NoteWindow::Level::Normal);
    EXPECT_EQ(window(c.id).alphaValue(), 1);
}
