/*
 * Follows a hover lift from start to landing: which member rises, how far and how fast, and what
 * the pile does when its last flight ends. Hovering creates flight records in the controller's
 * hover state, and the tests move them by calling stepMemberHoverFlights with chosen times or by
 * landing them through the fixture. Advancing the scheduler moves the clock and fires due work,
 * but does not step a flight. The stack's counts and each window's flight depth must rise and fall
 * with the records, including when a flight is retargeted halfway.
 */
#include "MemberLiftFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"

// Lifting the hovered buried member, its flights stepped by the test, and their watchdog.
class MemberHoverLiftTest : public MemberLiftFixture
{
protected:
    // Both counts are expected to be equal because hover lifts are the only animations in these
    // tests.
    void expectCounted(qint64 flights)
    {
        EXPECT_EQ(stack->inFlightAnimations, flights);
        EXPECT_EQ(stack->hover.memberLiftInFlight, flights);
    }
};

// Passing the hover from one member to the next runs a fall and a rise side by side, each with its
// own duration and its own end.
TEST_F(MemberHoverLiftTest, TheHoverMovingOnLowersOneMemberWhileTheNextRises)
{
    openPile();
    hoverOver(middle.id);
    EXPECT_EQ(controller().hover.hoveredMemberID, middle.id);
    EXPECT_EQ(controller().hover.hoveredMemberAppliedLift, 6);
    ASSERT_TRUE(flightOf(middle.id));
    EXPECT_EQ(flightOf(middle.id)->duration, 0.14);
    EXPECT_EQ(flightOf(middle.id)->targetFrame, middle.frame.offsetBy(0, 6));
    EXPECT_EQ(flightDepthOf(middle.id), 1);
    expectCounted(1);
    landFlightOf(middle.id);
    EXPECT_EQ(frameOf(middle.id), middle.frame.offsetBy(0, 6));
    EXPECT_FALSE(flightOf(middle.id));
    EXPECT_EQ(flightDepthOf(middle.id), 0);
    expectCounted(0);

    hoverOver(back.id);
    EXPECT_EQ(controller().hover.hoveredMemberID, back.id);
    ASSERT_TRUE(flightOf(middle.id) && flightOf(back.id));
    // Both records are copied, since a flight leaves the registry when it lands and the end times
    // are needed after that.
    const StackMemberHoverFrameFlight down = *flightOf(middle.id);
    const StackMemberHoverFrameFlight up = *flightOf(back.id);
    EXPECT_EQ(down.duration, 0.18);
    EXPECT_EQ(down.targetFrame, middle.frame);
    EXPECT_EQ(up.duration, 0.14);
    EXPECT_EQ(up.targetFrame, back.frame.offsetBy(0, 6));
    expectCounted(2);

    // 0.07 s is half of the 0.14 s rise and less than half of the 0.18 s fall, so both windows
    // must be strictly between rest and the 6 pt lift.
    controller().pileHover().stepMemberHoverFlights(up.startedAt + 0.07);
    EXPECT_GT(frameOf(back.id).y(), back.frame.y());
    EXPECT_LT(frameOf(back.id).y(), back.frame.y() + 6);
    EXPECT_LT(frameOf(middle.id).y(), middle.frame.y() + 6);
    EXPECT_GT(frameOf(middle.id).y(), middle.frame.y());
    expectCounted(2);

    // The rise ends 0.04 s before the fall, so this step lands back alone and the count drops from
    // 2 to 1.
    controller().pileHover().stepMemberHoverFlights(endOf(up));
    EXPECT_EQ(frameOf(back.id), back.frame.offsetBy(0, 6));
    EXPECT_TRUE(flightOf(middle.id)) << "the slower fall still runs";
    expectCounted(1);
    controller().pileHover().stepMemberHoverFlights(endOf(down));
    EXPECT_EQ(frameOf(middle.id), middle.frame);
    EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
    expectCounted(0);
}

TEST_F(MemberHoverLiftTest, ACompressedPileLiftsSevenPointsAndMovesSlower)
{
    openPile();
    // Only the flag is set, without running a compression, so the members keep their open frames
    // and the lift can be measured against them.
    stack->isCompressed = true;
    hoverOver(middle.id);
    ASSERT_TRUE(flightOf(middle.id));
    EXPECT_EQ(flightOf(middle.id)->duration, 0.24);
    EXPECT_EQ(flightOf(middle.id)->targetFrame, middle.frame.offsetBy(0, 7));
    landFlightOf(middle.id);
    EXPECT_EQ(frameOf(middle.id), middle.frame.offsetBy(0, 7));

    // Leaving the pile clears the hovered member at once, although its window is still raised and
    // only starts to come down.
    hoverOff();
    EXPECT_FALSE(controller().hover.hoveredMemberID);
    ASSERT_TRUE(flightOf(middle.id));
    EXPECT_EQ(flightOf(middle.id)->duration, 0.22);
    EXPECT_EQ(flightOf(middle.id)->targetFrame, middle.frame);
}

TEST_F(MemberHoverLiftTest, HoveringTheLiftedMemberAgainStartsNoFlight)
{
    openPile();
    hoverOver(middle.id);
    const double startedAt = flightOf(middle.id)->startedAt;
    // Moves the clock on, so that a wrongly restarted flight would show a different start time.
    scheduler.advanceSeconds(0.05);
    hoverOver(middle.id);
    EXPECT_EQ(flightOf(middle.id)->startedAt, startedAt) << "the running flight goes on";
    expectCounted(1);
    landFlightOf(middle.id);
    // Once landed there is no running flight to continue, so here it is the remembered hovered
    // member that prevents a second lift.
    hoverOver(middle.id);
    EXPECT_FALSE(flightOf(middle.id));
    expectCounted(0);
    EXPECT_EQ(frameOf(middle.id), middle.frame.offsetBy(0, 6));
}

TEST_F(MemberHoverLiftTest, UnderReduceMotionTheLiftMovesAtOnceAndLeavesNoFlight)
{
    openPile();
    // Has to be set before the hover, as the lift is applied during the hoverOver call itself. The
    // second hover then lowers middle and raises back in a single call.
    setFlightsReduceMotion([] { return true; });
    hoverOver(middle.id);
    EXPECT_EQ(frameOf(middle.id), middle.frame.offsetBy(0, 6));
    hoverOver(back.id);
    EXPECT_EQ(frameOf(middle.id), middle.frame);
    EXPECT_EQ(frameOf(back.id), back.frame.offsetBy(0, 6));
    EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
    expectCounted(0);
    EXPECT_EQ(flightDepthOf(middle.id), 0);
    EXPECT_EQ(flightDepthOf(back.id), 0);
}

TEST_F(MemberHoverLiftTest, APeekedOutMemberOrAColumnHeadIsNeverLifted)
{
    openPile();
    // Back is a buried member that would otherwise lift, so the peek alone must rule it out. Front
    // is ruled out as the column head.
    stack->peekedOutIDs.append(back.id);
    for (const NoteRecord *record : {&back, &front}) {
        hoverOver(record->id);
        EXPECT_FALSE(controller().hover.hoveredMemberID) << record->text.toStdString();
        EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
        EXPECT_EQ(frameOf(record->id), record->frame);
    }

    // Peeked out while lifted: it stays where the peek put it.
    hoverOver(middle.id);
    landFlightOf(middle.id);
    stack->peekedOutIDs.append(middle.id);
    const Rect peeked(700, 300, 280, 400);
    placeWindow(middle.id, peeked);
    // The hover is dropped without a fall: no flight starts, and the window is not pulled back to
    // its place in the pile.
    hoverOff();
    EXPECT_FALSE(controller().hover.hoveredMemberID);
    EXPECT_FALSE(flightOf(middle.id));
    EXPECT_EQ(frameOf(middle.id), peeked);
}

// Turning a flight around replaces its record instead of adding one, and the start time tells the
// old flight from the new.
TEST_F(MemberHoverLiftTest, ARetargetedFlightCountsOnceAndOnlyItsOwnWatchdogSettlesIt)
{
    openPile();
    hoverOver(middle.id);
    const double liftStart = flightOf(middle.id)->startedAt;
    // The clock has to move before the turn, or the new flight would get the same start time as
    // the lift and the old watchdog would match it.
    scheduler.advanceSeconds(0.05);
    controller().pileHover().stepMemberHoverFlights(liftStart + 0.05);
    const Rect partway = frameOf(middle.id);
    ASSERT_NE(partway, middle.frame);

    hoverOff();
    ASSERT_TRUE(flightOf(middle.id));
    // The fall begins where the window was at that moment, not at the full lift, so the window
    // does not jump.
    EXPECT_EQ(flightOf(middle.id)->startFrame, partway);
    EXPECT_EQ(flightOf(middle.id)->targetFrame, middle.frame);
    expectCounted(1);
    EXPECT_EQ(flightDepthOf(middle.id), 1);

    // Calls the watchdog by hand with the lift's start time, which no longer matches the flight
    // stored for middle.
    PileHover::memberHoverFlightWatchdog(&controller().pileHover(), middle.id, liftStart);
    EXPECT_TRUE(flightOf(middle.id)) << "the lift's watchdog finds a newer flight";
    EXPECT_EQ(frameOf(middle.id), partway);
    expectCounted(1);

    // No tick moves it: a second after its planned end its own watchdog lands it.
    scheduler.advanceSeconds(0.18 + 1.0 + 0.01);
    EXPECT_FALSE(flightOf(middle.id));
    EXPECT_EQ(frameOf(middle.id), middle.frame);
    expectCounted(0);
    EXPECT_EQ(flightDepthOf(middle.id), 0);
}

// Work that must wait for moving windows is held in flags on the stack and picked up when the last
// flight ends. The seal is tried first; the reconcile is reached here only because no seal is
// waiting any more.
TEST_F(MemberHoverLiftTest, TheLastFlightsEndRunsAWaitingSealOnTheNextTurnElseAWaitingReconcile)
{
    openPile();
    stack->hover.sealPendingBehindLift = true;
    hoverOver(middle.id);
    landFlightOf(middle.id);
    EXPECT_TRUE(stack->hover.sealPendingBehindLift) << "not from inside the flight's end";
    scheduler.runDue();
    EXPECT_FALSE(stack->hover.sealPendingBehindLift);

    // Cancels any reconcile already scheduled, so that the pending state checked at the end can
    // only come from the flight's end.
    stack->ordering.systemReconcileWork.cancel();
    hoverOff();
    // Set while the fall is running, so that landing it is what finds the flag.
    stack->hover.reconcileWaitingForFlights = true;
    landFlightOf(middle.id);
    EXPECT_FALSE(stack->hover.reconcileWaitingForFlights);
    EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending());
}
