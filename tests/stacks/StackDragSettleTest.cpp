#include "StackDragMotionFixture.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"

#include <chrono>

// The end of a whole-stack drag on the real controller: every member exactly at its start
// frame moved by the offset, the layout and the records following, the hover and bar holds,
// the work that waited for the drag, and the z-order passes after it.
class StackDragSettleTest : public StackDragMotionFixture
{
protected:
    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    // Dragged from (500, 500) to the point for a few frames, then let go there.
    void dragAndRelease(Point release)
    {
        beginDrag({500, 500});
        controller().stackDrag().startStackDragTicker(*stack);
        screens.pointer = release;
        scheduler.advanceSeconds(2.0 / 60);
        stack->absorb.absorbFrozenForSettle = true;
    }
};

TEST_F(StackDragSettleTest, EveryMemberLandsExactlyAtItsStartFrameMovedByTheOffset)
{
    stack->peekedOutIDs = {b.id};
    dragAndRelease({620, 450});
    // A member whose window closed during the drag still has its start frame.
    const QUuid closed = QUuid::createUuid();
    const Rect closedStart{700, 100, 200, 200};
    stack->drag.dragSession->originalFrames.insert(closed, closedStart);
    // The bottom member still trails.
    ASSERT_NE(window(c).frame(), c.frame.offsetBy(120, -50));

    controller().stackDrag().settleStackDrag(*stack);

    // The peeked-out member moves with the others.
    for (const NoteRecord *record : {&a, &b, &c}) {
        const Rect expected = record->frame.offsetBy(120, -50);
        EXPECT_EQ(window(*record).frame(), expected);
        EXPECT_EQ(controller().layout().value(record->id), expected);
    }
    EXPECT_EQ(controller().layout().value(closed), closedStart.offsetBy(120, -50));
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_FALSE(stack->drag.dragTicker->isRunning());
    EXPECT_FALSE(stack->absorb.absorbFrozenForSettle);
    EXPECT_FALSE(controller().stackDrag().draggingStackActive);

    // The records follow the windows.
    scheduler.advanceSeconds(1);
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_EQ(stored(record->id).frame, record->frame.offsetBy(120, -50));
}

TEST_F(StackDragSettleTest, AReleasePastTheLeftEdgeLandsTheUnionFortyPointsPastIt)
{
    dragAndRelease({-5000, 500});
    controller().stackDrag().settleStackDrag(*stack);
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_EQ(window(*record).frame(), record->frame.offsetBy(-340, 0));
}

TEST_F(StackDragSettleTest, MemberHoverStaysOffAndABarFadedForTheDragIsHeldBack)
{
    for (const bool barHidden : {true, false}) {
        SCOPED_TRACE(barHidden ? "bar hidden for the drag" : "bar kept");
        dragAndRelease({520, 500});
        stack->drag.barHiddenForDrag = barHidden;
        stack->drag.barRevealGraceUntil = 0;
        controller().stackDrag().manualStackDragProbeCount = 2;
        screens.pointer = {530, 505};
        controller().stackDrag().settleStackDrag(*stack);

        EXPECT_DOUBLE_EQ(stack->hover.memberHoverSuppressedUntil, now() + 0.34);
        EXPECT_EQ(controller().hover.lastMemberHoverCursor, Point(530, 505));
        EXPECT_FALSE(stack->drag.barHiddenForDrag);
        EXPECT_DOUBLE_EQ(stack->drag.barRevealGraceUntil, barHidden ? now() + 0.8 : 0);
        EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
    }

    // A longer suppression is only ever extended.
    dragAndRelease({520, 500});
    stack->hover.memberHoverSuppressedUntil = now() + 5;
    controller().stackDrag().settleStackDrag(*stack);
    EXPECT_DOUBLE_EQ(stack->hover.memberHoverSuppressedUntil, now() + 5);
}

TEST_F(StackDragSettleTest, SettlingTwiceDoesNothingTheSecondTime)
{
    dragAndRelease({600, 500});
    controller().stackDrag().settleStackDrag(*stack);
    placeWindow(a.id, {900, 100, 300, 300});
    const QHash<QUuid, Rect> layout = controller().layout();
    const qsizetype restacks = stacking.restacks.size();
    stack->hover.memberHoverSuppressedUntil = 0;

    controller().stackDrag().settleStackDrag(*stack);
    EXPECT_EQ(window(a).frame(), Rect(900, 100, 300, 300));
    EXPECT_EQ(controller().layout(), layout);
    EXPECT_EQ(stacking.restacks.size(), restacks);
    EXPECT_EQ(stack->hover.memberHoverSuppressedUntil, 0);
}

TEST_F(StackDragSettleTest, AGeometryChangeRefusedDuringTheDragRunsAfterTheSettle)
{
    dragAndRelease({600, 500});
    controller().stackCompression().compressStack(*stack, false);
    ASSERT_FALSE(stack->isCompressed);
    controller().stackDrag().settleStackDrag(*stack);
    scheduler.runDue();
    EXPECT_TRUE(stack->isCompressed);
    // Compressed from where the drag left the pile.
    EXPECT_EQ(controller().layout().value(a.id).minX(), 400);
}

TEST_F(StackDragSettleTest, TheZOrderPassesRunNextTurnAndAgainLaterUnlessANewDragStarted)
{
    dragAndRelease({600, 500});
    controller().stackDrag().settleStackDrag(*stack);
    // Each pass orders b below a and c below b.
    qsizetype restacks = stacking.restacks.size();
    scheduler.runDue();
    EXPECT_EQ(stacking.restacks.size(), restacks + 2);
    scheduler.advanceSeconds(0.079);
    EXPECT_EQ(stacking.restacks.size(), restacks + 2);
    scheduler.advanceSeconds(0.002);
    EXPECT_EQ(stacking.restacks.size(), restacks + 4);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(stacking.restacks.size(), restacks + 4);

    dragAndRelease({700, 500});
    controller().stackDrag().settleStackDrag(*stack);
    beginDrag({700, 500});
    restacks = stacking.restacks.size();
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(stacking.restacks.size(), restacks);
}
