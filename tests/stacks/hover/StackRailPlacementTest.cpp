/*
 * Checks the decisions that put the rail in its place, each by calling its method directly on a
 * two-note pile: which member it is anchored to, which frame counts as the pile, which screen that
 * frame belongs to, and on which side the rail ends up. The cases set the stack's state by hand,
 * including peeked members, flight counts and the rail's current anchor, and compare the returned
 * values. Those on the side also read the panel, whose shown frame and resting frame can differ
 * while it changes sides.
 */
#include "RailGeometryFixture.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/hover/NoteStackHoverState.h"

// The rail's anchor, the pile it stands against, its screen and its place beside the pile.
// Pile: a at (500, 100) and b at (500, 130), 300 × 400 each; its top is 530.
class StackRailPlacementTest : public RailGeometryFixture
{};

TEST_F(StackRailPlacementTest, TheAnchorStaysWhileEligibleAndMovesOnWhenPeekedOut)
{
    EXPECT_EQ(controller().stackActionRails().chooseActionRailAnchor(*stack, std::nullopt), a.id);
    // The rail's present anchor wins over stack order while it is tucked and not departing, which
    // keeps the rail from jumping to a.
    rail().anchorNoteID = b.id;
    EXPECT_EQ(controller().stackActionRails().chooseActionRailAnchor(*stack, std::nullopt), b.id);
    // The departing member is passed over.
    EXPECT_EQ(controller().stackActionRails().chooseActionRailAnchor(*stack, b.id), a.id);

    stack->peekedOutIDs = {b.id};
    EXPECT_EQ(controller().stackActionRails().chooseActionRailAnchor(*stack, std::nullopt), a.id);
    // b is peeked out and a is departing, so nobody is left to anchor to.
    EXPECT_EQ(controller().stackActionRails().chooseActionRailAnchor(*stack, a.id), std::nullopt);

    // A note that left the stack is no anchor, whatever the rail still says.
    stack->peekedOutIDs.clear();
    stack->orderedNoteIDs = {b.id};
    rail().anchorNoteID = a.id;
    EXPECT_EQ(controller().stackActionRails().chooseActionRailAnchor(*stack, std::nullopt), b.id);
}

TEST_F(StackRailPlacementTest, ThePileFrameRestsWhileOnlyHoverLiftsFly)
{
    // b is lifted 20 points; its resting frame stays in the layout.
    placeWindow(b.id, b.frame.offsetBy(0, 20));
    // The lambda dereferences the result, which holds while a member is tucked; the last case,
    // with both peeked out, therefore calls the method itself.
    const auto pileTop = [this] {
        return controller().stackActionRails().actionRailPileFrame(*stack)->maxY();
    };

    // One flight and one lift: all that flies is a hover lift, so the layout's top counts, 130 +
    // 400 = 530.
    stack->inFlightAnimations = 1;
    stack->hover.memberLiftInFlight = 1;
    EXPECT_EQ(pileTop(), 530);

    // Two flights against one lift mean that something else is moving, so the windows' real frames
    // count and b's lifted top gives 550. A pending pile transition or a rail reflow brings the
    // resting frame back.
    stack->inFlightAnimations = 2;
    EXPECT_EQ(pileTop(), 550);
    stack->chrome.stackActionRailPileTransitionPending = true;
    EXPECT_EQ(pileTop(), 530);
    stack->chrome.stackActionRailPileTransitionPending = false;
    rail().beginPileReflow(0.3);
    EXPECT_EQ(pileTop(), 530);

    stack->peekedOutIDs = {a.id, b.id};
    EXPECT_EQ(controller().stackActionRails().actionRailPileFrame(*stack), std::nullopt);
}

TEST_F(StackRailPlacementTest, ThePilesScreenIsTheOneItOverlapsMostElseItsAnchorsOrTheMain)
{
    const ScreenInfo main{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("main")};
    const ScreenInfo side{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, QStringLiteral("side")};
    screens.screens = {main, side};

    // From 1300 to 1600 the pile has 140 points on the main screen and 160 on the side one.
    // Starting at 1200 it has 240 and 60, and the choice flips.
    EXPECT_EQ(controller().stackActionRails().screenForPile(a.id, {1300, 100, 300, 400}), side);
    EXPECT_EQ(controller().stackActionRails().screenForPile(a.id, {1200, 100, 300, 400}), main);

    const Rect nowhere{9000, 100, 300, 400};
    // A frame that touches no screen falls back to the anchor's window, here on the side screen;
    // an anchor without a window leaves the main one.
    placeWindow(a.id, {1600, 100, 300, 400});
    EXPECT_EQ(controller().stackActionRails().screenForPile(a.id, nowhere), side);
    EXPECT_EQ(controller().stackActionRails().screenForPile(QUuid::createUuid(), nowhere), main);
}

TEST_F(StackRailPlacementTest, AHiddenRailIsPutInPlaceAtOnceOnTheSideThatFits)
{
    const Rect visible{0, 0, 1440, 875};
    // On the left the rail would start at 30 - 45.5 = -15.5, partly off screen, so it goes right
    // despite the preference: 330 + 5.5 = 335.5. Its bottom is 530 - 1 - 160 = 369.
    const Rect nearLeft{30, 100, 300, 430};
    const auto [frame, onLeft] = controller().stackActionRails().placeActionRail(
        *stack, rail(), true, true, nearLeft, visible);
    EXPECT_FALSE(onLeft);
    EXPECT_EQ(frame, Rect(335.5, 369, 40, 160));
    EXPECT_EQ(rail().restingFrame(), frame);
    EXPECT_NEAR(rail().frame().x(), 335.5, 0.5);
    EXPECT_FALSE(rail().displayedOnLeft());
    EXPECT_FALSE(rail().transitionTargetOnLeft());
}

TEST_F(StackRailPlacementTest, AShownRailKeepsItsSideOrFadesAcrossUnlessMotionIsReduced)
{
    const Rect visible{0, 0, 1440, 875};
    showRail(true, {454.5, 369, 40, 160});

    // 35 of its 40 points stay on screen: the left side holds against a preferred right.
    const Rect keeps{40.5, 100, 300, 430};
    EXPECT_EQ(controller().stackActionRails().placeActionRail(*stack, rail(), false, true, keeps,
                                                              visible),
              std::pair(Rect(-5, 369, 40, 160), true));
    EXPECT_EQ(rail().frame(), Rect(-5, 369, 40, 160));

    // 32 points: the rail fades out where it stands and comes back on the right.
    const Rect resides{37.5, 100, 300, 430};
    // The left place is now 37.5 - 45.5 = -8 and the right one 337.5 + 5.5 = 343. During the
    // fade-out the panel still follows the pile on the left, while its resting frame already names
    // the right.
    EXPECT_EQ(controller().stackActionRails().placeActionRail(*stack, rail(), true, true, resides,
                                                              visible),
              std::pair(Rect(343, 369, 40, 160), false));
    EXPECT_EQ(rail().transitionTargetOnLeft(), false);
    EXPECT_EQ(rail().sidePhase(), StackActionRailPanel::SidePhase::FadingOut);
    EXPECT_EQ(rail().frame(), Rect(-8, 369, 40, 160));
    EXPECT_EQ(rail().restingFrame(), Rect(343, 369, 40, 160));

    reduceMotion(true);
    // The fade across is ended before the rail is shown on the left again, so the next placement
    // starts from rest and can switch sides in one step.
    rail().settleAtRest(true);
    showRail(true, {-5, 369, 40, 160});
    controller().stackActionRails().placeActionRail(*stack, rail(), true, true, resides, visible);
    EXPECT_FALSE(rail().transitionTargetOnLeft());
    EXPECT_FALSE(rail().displayedOnLeft());
    EXPECT_EQ(rail().frame(), Rect(343, 369, 40, 160));
}
