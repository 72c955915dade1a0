#include "RailGeometryFixture.h"
#include "model/stacks/StackDragSession.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChromeActions.h"
#include "stacks/geometry/GeometryGuard.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "windows/window/WindowLevelFlags.h"

#include <functional>

// A shown rail kept with its pile: announced transitions, syncs and the recall that waits for
// the stack's geometry guard.
class StackRailFollowTest : public RailGeometryFixture
{
protected:
    // Where the rail stands beside the pile at rest on the left, four chips tall.
    static constexpr Rect besidePile{454.5, 369, 40, 160};
};

TEST_F(StackRailFollowTest, AFollowWhileTheRailIsHiddenOrHidingOnlyMarksThePending)
{
    const Rect before = rail().frame();
    controller().stackActionRails().followPileWithRail(*stack, 0.3);
    EXPECT_TRUE(stack->chrome.stackActionRailPileTransitionPending);
    EXPECT_FALSE(rail().isCoordinatingPileReflow());
    EXPECT_EQ(rail().frame(), before);

    stack->chrome.stackActionRailPileTransitionPending = false;
    showRail(true, besidePile);
    stack->chrome.stackActionRailIsHiding = true;
    controller().stackActionRails().followPileWithRail(*stack, 0.3);
    EXPECT_TRUE(stack->chrome.stackActionRailPileTransitionPending);
    EXPECT_FALSE(rail().isCoordinatingPileReflow());
}

TEST_F(StackRailFollowTest, AFollowFliesTheRailAlongOrUnderReduceMotionPutsItThereAtOnce)
{
    showRail(true, besidePile);
    stack->peekedOutIDs = {a.id};
    controller().stackActionRails().followPileWithRail(*stack, 0.3);
    EXPECT_TRUE(rail().isCoordinatingPileReflow());
    // The recall chip's slot opens with the flight.
    EXPECT_EQ(rail().pendingSlotHeight(), 197);

    rail().cancelPileReflow(true);
    stack->peekedOutIDs.clear();
    rail().requestRecallSlot(false, false);
    reduceMotion(true);
    stack->peekedOutIDs = {a.id};
    controller().stackActionRails().followPileWithRail(*stack, 0.3);
    EXPECT_TRUE(rail().isCoordinatingPileReflow());
    EXPECT_EQ(rail().pendingSlotHeight(), std::nullopt);
    EXPECT_EQ(rail().frame().height(), 197);
    // The reflow of no time lands the rail at its next place at once.
    const Rect moved = besidePile.offsetBy(0, -100);
    rail().place(true, true, moved, moved);
    EXPECT_FALSE(rail().isCoordinatingPileReflow());
    EXPECT_NEAR(rail().frame().x(), moved.x(), 0.5);
    EXPECT_EQ(rail().frame().y(), moved.y());
}

TEST_F(StackRailFollowTest, ASyncLeavesTheRailToADragAHideOrAReflow)
{
    const struct
    {
        std::function<void()> hold;
        const char *what;
    } cases[] = {
        {[this] { stack->drag.dragSession = StackDragSession{}; }, "a whole-stack drag"},
        {[this] { stack->chrome.stackActionRailIsHiding = true; }, "the rail hiding"},
        {[this] { rail().beginPileReflow(0.3); }, "a pile reflow"},
    };
    for (const auto &c : cases) {
        movePile(a.frame, b.frame);
        showRail(true, besidePile);
        const Rect before = rail().frame();
        c.hold();
        movePile(a.frame.offsetBy(0, -100), b.frame.offsetBy(0, -100));
        controller().stackActionRails().syncActionRailWithPile(*stack, std::nullopt, false);
        EXPECT_EQ(rail().frame(), before) << c.what;
        stack->drag.dragSession.reset();
        stack->chrome.stackActionRailIsHiding = false;
        rail().cancelPileReflow(false);
    }
    // Free of all three, the same sync takes the rail down with the pile.
    controller().stackActionRails().syncActionRailWithPile(*stack, std::nullopt, false);
    EXPECT_EQ(rail().restingFrame(), besidePile.offsetBy(0, -100));
}

TEST_F(StackRailFollowTest, ASyncReanchorsToTheNextMemberAndTakesItsWindowLevel)
{
    showRail(true, besidePile);
    rail().anchorNoteID = a.id;
    WindowLevelFlags::setFloating(*desktop->windowWidget(b.id), true);
    stack->peekedOutIDs = {a.id};
    controller().stackActionRails().syncActionRailWithPile(*stack, std::nullopt, false);
    EXPECT_EQ(rail().anchorNoteID, b.id);
    EXPECT_TRUE(WindowLevelFlags::isFloating(rail()));
    // Against b alone, with the recall chip: five chips below b's top.
    EXPECT_EQ(rail().restingFrame(), Rect(454.5, 332, 40, 197));

    // A given frame stands for the pile the members are about to take.
    controller().stackActionRails().syncActionRailWithPile(*stack, Rect(500, 30, 300, 400), false);
    EXPECT_EQ(rail().restingFrame(), Rect(454.5, 232, 40, 197));
}

TEST_F(StackRailFollowTest, ASyncAfterTheLastPeekedMemberReturnedDropsTheRecallChipKeepingTheTop)
{
    stack->peekedOutIDs = {a.id};
    rail().requestRecallSlot(true, false);
    showRail(true, {454.5, 332, 40, 197});
    const double top = rail().frame().maxY();

    stack->peekedOutIDs.clear();
    controller().stackActionRails().syncActionRailWithPile(*stack, std::nullopt, true);
    EXPECT_EQ(rail().railView().presentedChipCount(), 4);
    EXPECT_EQ(rail().frame().height(), 160);
    EXPECT_EQ(rail().frame().maxY(), top);
}

TEST_F(StackRailFollowTest, ARecallHeldBackAsksTheGuardAgainWhenItsTurnComes)
{
    stack->peekedOutIDs = {b.id};
    stack->peekedOutFrames.insert(b.id, Rect(1100, 300, 280, 400));
    QObject requester;
    QWidget sheet;
    sheet.setWindowModality(Qt::ApplicationModal);
    sheet.show();
    StackChromeActions::recallPeekedNotes(controller(), *stack, requester);
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("recall-peeks"));

    // Its turn comes, but a sheet opened again in between: it waits once more.
    sheet.hide();
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    sheet.show();
    scheduler.runDue();
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id});
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("recall-peeks"));

    sheet.hide();
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    scheduler.runDue();
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
}
