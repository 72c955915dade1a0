/*
 * Checks what a switch of the active desktop does to stacks, with time moved by hand through the
 * scheduler. A switch holds ordering work back for 0.45 s, and a further switch starts that wait
 * again. When it ends, the held ordering runs and stacks are offered a reconcile. Hover lifts and
 * action rails do not wait for this: they end at the switch itself.
 */
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/window/NoteWindow.h"

#include <algorithm>

class StackSpaceChangeTest : public MonitoredStacksFixture
{
protected:
    bool settled()
    {
        // Both halves count: the deadline must be back at 0 and the delayed work must have no run
        // left to come.
        return controller().monitors.activeSpaceOrderingSuppressedUntil == 0 &&
               !controller().monitors.activeSpaceOrderingSettleWork.isPending();
    }
};

TEST_F(StackSpaceChangeTest, QuickSwitchesSettleOnceAfterTheLast)
{
    NoteStack *stack = startWithStack();
    scheduler.runDue();
    const quint64 before = controller().monitors.activeSpaceOrderingGeneration;
    workspace.switchTo(1);
    EXPECT_FALSE(settled());
    scheduler.advanceSeconds(0.2);
    workspace.switchTo(0);
    // The generation goes up by one per switch, even when the second arrives while the first is
    // still settling.
    EXPECT_EQ(controller().monitors.activeSpaceOrderingGeneration, before + 2);

    // The first switch's settle would have come at 0.45 s.
    scheduler.advanceSeconds(0.25);
    EXPECT_FALSE(settled());
    // 0.2 + 0.25 + 0.199 = 0.649 s, one millisecond short of the last switch's settle at 0.2 +
    // 0.45 = 0.65 s.
    scheduler.advanceSeconds(0.199);
    EXPECT_FALSE(settled());
    strayBack();
    scheduler.advanceSeconds(0.001);
    EXPECT_TRUE(settled()) << "0.65 s after the first switch";
    // The settle offers every stack a reconcile.
    EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending());
    scheduler.advanceSeconds(StackMonitoring::systemReconcileDelay);
    EXPECT_TRUE(backIsInPile());
}

TEST_F(StackSpaceChangeTest, WhileASwitchSettlesOrderingWaitsThenRunsOnce)
{
    NoteStack *stack = startWithStack();
    scheduler.runDue();
    workspace.switchTo(1);
    strayBack();
    controller().stackMonitoring().requestSystemReconcile(*stack);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());
    // Cleared after the switch, so the count below holds just what the two ordering calls lead to.
    stacking.restacks.clear();
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    scheduler.advanceSeconds(0.449);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    EXPECT_TRUE(stacking.restacks.isEmpty());
    EXPECT_FALSE(backIsInPile());

    // At 0.45 s the refresh asked for with no delay and the direct z-order call come out as one
    // restack, not two.
    scheduler.advanceSeconds(0.001);
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
    EXPECT_EQ(memberRestacks(), 1) << "the back member ordered below the front once";
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(backIsInPile());
}

TEST_F(StackSpaceChangeTest, ASwitchEndsHoverLiftsAndHidesTheActionRails)
{
    const NoteRecord peeked = note(QStringLiteral("peeked"), {600, 100, 300, 400});
    NoteStack *stack = startWithStack({peeked});
    stack->orderedNoteIDs.append(peeked.id);
    stack->peekedOutIDs.append(peeked.id);
    QHash<QUuid, Rect> layout = controller().layout();
    // The layout places the peeked note at the back's frame while its window stands at x 600, so
    // sending it to its layout place would show up as a move.
    layout.insert(peeked.id, back.frame);
    controller().setLayout(layout);
    const Rect lifted = back.frame.offsetBy(0, 8);
    desktop->window(back.id)->setFrame(lifted);
    for (const QUuid &member : {back.id, peeked.id})
        controller().hover.memberHoverFrameFlights.insert(
            member, {member, stack->id, back.frame, lifted, 0, 0.2});
    // Both counters match the two flights inserted above, which the switch has to take off again
    // to reach 0.
    stack->inFlightAnimations = 2;
    stack->hover.memberLiftInFlight = 2;
    StackActionRailPanel rail;
    rail.show();
    stack->chrome.stackActionRailPanel = &rail;

    workspace.switchTo(1);

    EXPECT_TRUE(backIsInPile()) << "a lifted member is back at rest at once";
    EXPECT_EQ(desktop->window(peeked.id)->frame(), peeked.frame) << "a peeked one stays";
    EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_FALSE(rail.isVisible());
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(rail.isVisible()) << "the settle does not show it again";
}
