#include "StackDragMotionFixture.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"

#include <cmath>
#include <limits>

// The members of a dragged stack following the pointer frame by frame on the real controller:
// the trailing column, the limit that keeps the pile reachable, and the ticker on the manual
// clock.
class StackDragMotionTest : public StackDragMotionFixture
{
protected:
    static constexpr double frame60 = 1.0 / 60;
    static constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

    Point clamped(Point proposed)
    {
        return controller().stackDrag().clampedStackDragDelta(*stack->drag.dragSession, *stack,
                                                              proposed);
    }
};

TEST_F(StackDragMotionTest, ThreeCarriedMembersTrailTheTopOneAtSixtyFrames)
{
    beginDrag({500, 500});
    screens.pointer = {600, 500};
    controller().stackDrag().stepStackDrag(*stack, frame60);
    // 100 points to go: the top all of it, the middle 74 %, the bottom 48 %.
    EXPECT_DOUBLE_EQ(carried(a).x(), 400);
    EXPECT_NEAR(carried(b).x(), 374, 1e-9);
    EXPECT_NEAR(carried(c).x(), 348, 1e-9);
    EXPECT_EQ(window(a).frame(), Rect(400, 400, 300, 300));
    EXPECT_EQ(window(b).frame(), Rect(374, 360, 300, 300));
    EXPECT_EQ(window(c).frame(), Rect(348, 320, 300, 300));
    EXPECT_EQ(stack->drag.dragSession->currentMouse, Point(600, 500));

    // The same shares of what is left on the next frame.
    controller().stackDrag().stepStackDrag(*stack, frame60);
    EXPECT_NEAR(carried(b).x(), 374 + 0.74 * 26, 1e-9);
    EXPECT_NEAR(carried(c).x(), 348 + 0.48 * 52, 1e-9);

    // Two frames' time in one step covers what two frames would.
    beginDrag({500, 500});
    for (const NoteRecord *record : {&a, &b, &c})
        stack->drag.dragSession->actualFrames.insert(record->id, record->frame);
    screens.pointer = {600, 500};
    controller().stackDrag().stepStackDrag(*stack, 2 * frame60);
    EXPECT_NEAR(carried(b).x(), 300 + 100 * (1 - 0.26 * 0.26), 1e-9);
}

TEST_F(StackDragMotionTest, ALoneCarriedMemberOrACompressedStackFollowsExactly)
{
    // b peeked out leaves a column of a and c; c as well leaves a alone.
    for (const bool compressed : {true, false}) {
        SCOPED_TRACE(compressed ? "compressed" : "one carried member");
        stack->isCompressed = compressed;
        stack->peekedOutIDs = compressed ? QList<QUuid>{} : QList<QUuid>{b.id, c.id};
        beginDrag({500, 500});
        screens.pointer = {520, 470};
        controller().stackDrag().stepStackDrag(*stack, frame60);
        EXPECT_EQ(window(a).frame(), a.frame.offsetBy(20, -30));
        if (compressed) {
            EXPECT_EQ(window(b).frame(), b.frame.offsetBy(20, -30));
            EXPECT_EQ(window(c).frame(), c.frame.offsetBy(20, -30));
        } else {
            // Peeked-out members stay where they are during the drag.
            EXPECT_EQ(window(b).frame(), b.frame);
            EXPECT_EQ(window(c).frame(), c.frame);
        }
        controller().stackDrag().settleStackDrag(*stack);
        for (const NoteRecord *record : {&a, &b, &c})
            placeWindow(record->id, record->frame);
        QHash<QUuid, Rect> layout = controller().layout();
        for (const NoteRecord *record : {&a, &b, &c})
            layout.insert(record->id, record->frame);
        controller().setLayout(layout);
    }
}

TEST_F(StackDragMotionTest, TheOffsetKeepsTheCarriedUnionReachable)
{
    beginDrag({500, 500});
    struct Case
    {
        const char *name;
        Point proposed;
        Point expected;
    };
    // The union spans 300…600 across; tops at 700 down to 620.
    const QList<Case> cases{
        {"free", {50, -20}, {50, -20}},
        {"40 past the left edge", {-5000, 0}, {-340, 0}},
        {"40 past the right edge", {5000, 0}, {880, 0}},
        {"lowest top 44 above the bottom", {0, -5000}, {0, -576}},
        {"highest top at the top", {0, 5000}, {0, 200}},
        {"not a number", {notANumber, notANumber}, {0, 0}},
        {"infinite", {std::numeric_limits<double>::infinity(), 10}, {0, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clamped(c.proposed), c.expected) << c.name;

    // The top member stops with the union 40 points past the left edge.
    screens.pointer = {-5000, 500};
    controller().stackDrag().stepStackDrag(*stack, frame60);
    EXPECT_EQ(window(a).frame().minX(), -40);
}

TEST_F(StackDragMotionTest, APointerReadThatIsNotFiniteCountsAsTheLastGoodOne)
{
    beginDrag({500, 500});
    screens.pointer = {560, 480};
    controller().stackDrag().stepStackDrag(*stack, frame60);
    screens.pointer = {notANumber, 480};
    controller().stackDrag().stepStackDrag(*stack, frame60);
    EXPECT_EQ(stack->drag.dragSession->currentMouse, Point(560, 480));
    EXPECT_EQ(window(a).frame(), a.frame.offsetBy(60, -20));
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_TRUE(isFinite(carried(*record)));
}

TEST_F(StackDragMotionTest, WithTheButtonUpOrOnceReleasedThePointerIsNoLongerRead)
{
    beginDrag({500, 500});
    stack->drag.dragSession->currentMouse = {540, 500};
    screens.pointer = {900, 100};
    button.held = false;
    controller().stackDrag().stepStackDrag(*stack, frame60);
    EXPECT_EQ(window(a).frame(), a.frame.offsetBy(40, 0));

    // Released: the members still glide to the offset of the release.
    button.held = true;
    stack->absorb.absorbFrozenForSettle = true;
    for (int frame = 0; frame < 120; ++frame)
        controller().stackDrag().stepStackDrag(*stack, frame60);
    EXPECT_EQ(stack->drag.dragSession->currentMouse, Point(540, 500));
    EXPECT_EQ(window(c).frame(), c.frame.offsetBy(40, 0));
}

TEST_F(StackDragMotionTest, TheTickerStepsEveryFrameWithTheClocksGapHeldInRange)
{
    beginDrag({500, 500});
    screens.pointer = {600, 500};
    controller().stackDrag().startStackDragTicker(*stack);
    EXPECT_EQ(carried(b).x(), 300);
    // The first frame counts as 1/60 s whatever the clock says.
    scheduler.advanceSeconds(1.0 / 60);
    EXPECT_NEAR(carried(b).x(), 374, 1e-9);
    EXPECT_DOUBLE_EQ(carried(a).x(), 400);

    // A stall of a second counts as 1/15 s: four frames' worth, not sixty.
    scheduler.manualClock().advance(Clock::seconds(1));
    scheduler.runDue();
    EXPECT_NEAR(carried(b).x(), 400 - 26 * std::pow(0.26, 4), 1e-9);
    EXPECT_LT(carried(c).x(), 400);

    // Stopped, it steps no more; without a session it stops by itself.
    controller().stackDrag().stopStackDragTicker(*stack);
    EXPECT_EQ(stack->drag.dragLinkLastTimestamp, 0);
    const Rect stopped = carried(c);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(carried(c), stopped);
    controller().stackDrag().startStackDragTicker(*stack);
    stack->drag.dragSession.reset();
    scheduler.advanceSeconds(1.0 / 60);
    EXPECT_FALSE(stack->drag.dragTicker->isRunning());
}
