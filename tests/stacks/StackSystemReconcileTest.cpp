/*
 * Exercises the delayed reconcile that brings a stray pile member home. The tests move the back
 * note away with strayBack, call requestSystemReconcile and then move the scheduler on by hand,
 * reading backIsInPile to see when, or whether, the note returned. A scheduled reconcile shows in
 * stack->ordering.systemReconcileWork, while a request that met a running flight shows in
 * stack->hover.reconcileWaitingForFlights instead. Some states drop a request outright, so both
 * are checked to tell "dropped" from "postponed".
 */
#include "FakeFrameAnimator.h"
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/PeekController.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

class StackSystemReconcileTest : public MonitoredStacksFixture
{};

TEST_F(StackSystemReconcileTest, ABurstOfRequestsGivesOneReconcileAfterTheLast)
{
    NoteStack *stack = startWithStack();
    // Work left due by the start runs here, before the back note strays, so it cannot be what puts
    // the note back later.
    scheduler.runDue();
    strayBack();
    for (int i = 0; i < 5; ++i) {
        // The requests fall at 0, 0.1, 0.2, 0.3 and 0.4 seconds. Each gap is shorter than the 0.15
        // second wait, so no reconcile can run in between.
        if (i > 0)
            scheduler.advanceSeconds(0.1);
        controller().stackMonitoring().requestSystemReconcile(*stack);
    }
    // This reaches 0.549 seconds, and the next step 0.55, which is 0.15 after the last request. A
    // wait counted from the first request would have ended at 0.15.
    scheduler.advanceSeconds(0.149);
    EXPECT_FALSE(backIsInPile()) << "each request restarts the wait";
    scheduler.advanceSeconds(0.001);
    EXPECT_TRUE(backIsInPile());
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());

    // The note strays again with no new request. A leftover reconcile from the burst would bring
    // it back within the second that follows.
    strayBack();
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(backIsInPile()) << "one reconcile, not one per request";
}

TEST_F(StackSystemReconcileTest, ADesktopSwitchBeforeItRunsCancelsIt)
{
    NoteStack *stack = startWithStack();
    strayBack();
    controller().stackMonitoring().requestSystemReconcile(*stack);
    // Still inside the 0.15 second wait, so the work is pending when the desktop changes.
    scheduler.advanceSeconds(0.1);
    workspace.switchTo(1);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());
    // Not even the one the settle asks for: the pile is on the other desktop now.
    sendToOtherDesktop(front.id);
    sendToOtherDesktop(back.id);
    scheduler.advanceSeconds(2);
    EXPECT_FALSE(backIsInPile());
}

TEST_F(StackSystemReconcileTest, WhatKeepsARequestFromBeingScheduled)
{
    NoteStack *stack = startWithStack();
    // Each case sets up one blocking state and takes it away again. All cases share one stack, so
    // an undo that left something behind would block the cases after it.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const QList<Case> cases = {
        {"whole stack peeked out",
         [&] {
             controller().peek().changeWholeStackPeek(
                 [&](auto &peeks) { peeks[stack->id].isPeekedOut = true; });
         },
         [&] {
             controller().peek().changeWholeStackPeek([](auto &peeks) { peeks.clear(); });
         }},
        {"reconciles held off for the stack",
         [&] { stack->ordering.reconcileSuppressedUntil = now() + 1; },
         [&] {
             stack->ordering.reconcileSuppressedUntil = 0;
         }},
        {"a desktop switch settling",
         [&] { controller().monitors.activeSpaceOrderingSuppressedUntil = 1e12; },
         [&] {
             controller().monitors.activeSpaceOrderingSuppressedUntil = 0;
         }},
        {"the pile wholly on another desktop",
         [&] {
             // Both members have to go, since the case is about a pile with no window left on the
             // desktop in view.
             sendToOtherDesktop(front.id);
             sendToOtherDesktop(back.id);
         },
         [&] {
             desktops.elsewhere.clear();
         }},
        {"no frames laid out",
         [&] {
             // The layout is read, changed and set back as a whole; the undo puts both notes in
             // again with their seeded frames.
             QHash<QUuid, Rect> layout = controller().layout();
             layout.remove(front.id);
             layout.remove(back.id);
             controller().setLayout(layout);
         },
         [&] {
             QHash<QUuid, Rect> layout = controller().layout();
             layout.insert(front.id, front.frame);
             layout.insert(back.id, back.frame);
             controller().setLayout(layout);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        controller().stackMonitoring().requestSystemReconcile(*stack);
        // Neither scheduled nor waiting for a flight: the request is dropped, and nothing will
        // bring it up again later.
        EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());
        EXPECT_FALSE(stack->hover.reconcileWaitingForFlights);
        c.undo();
        // The same request, made without the blocking state, must be scheduled. Without this check
        // a case could pass for some unrelated reason.
        controller().stackMonitoring().requestSystemReconcile(*stack);
        EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending()) << "and without it, it is";
        // Work left pending here would make the next case fail its check that nothing was
        // scheduled.
        stack->ordering.systemReconcileWork.cancel();
    }
}

TEST_F(StackSystemReconcileTest, APileOnEveryDesktopIsReconciledFromAnyDesktop)
{
    NoteStack *stack = startWithStack();
    for (const QUuid &member : stack->orderedNoteIDs) {
        // The first argument adds behaviour flags and the second takes them away, as the call at
        // the end of this test shows with the two swapped.
        desktop->window(member)->updateCollectionBehavior(CollectionBehavior::canJoinAllSpaces, 0);
        // Being elsewhere would by itself drop the request, as in the case of the pile on another
        // desktop. The flag set above is what lets it through.
        sendToOtherDesktop(member);
    }
    EXPECT_TRUE(controller().stackMonitoring().allMemberWindowsJoinAllSpaces(*stack));
    strayBack();
    controller().stackMonitoring().requestSystemReconcile(*stack);
    scheduler.advanceSeconds(StackMonitoring::systemReconcileDelay);
    EXPECT_TRUE(backIsInPile());

    // One member without the flag is enough to turn the answer for the whole pile to false.
    desktop->window(back.id)->updateCollectionBehavior(0, CollectionBehavior::canJoinAllSpaces);
    EXPECT_FALSE(controller().stackMonitoring().allMemberWindowsJoinAllSpaces(*stack));
}

TEST_F(StackSystemReconcileTest, ARequestDuringAHoverLiftAsksAgainWhenItEnds)
{
    NoteStack *stack = startWithStack();
    strayBack();
    // The lift is entered by hand instead of being flown: a record for the back note, with a
    // target 6 units from its frame, plus the two counts below. The record and both counts have to
    // agree, because finishMemberHoverFlight works from them.
    controller().hover.memberHoverFrameFlights.insert(
        back.id, {back.id, stack->id, back.frame, back.frame.offsetBy(0, 6), 0, 0.2});
    stack->inFlightAnimations = 1;
    stack->hover.memberLiftInFlight = 1;

    controller().stackMonitoring().requestSystemReconcile(*stack);
    EXPECT_TRUE(stack->hover.reconcileWaitingForFlights);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());

    // Ending the lift clears the waiting mark and makes the request anew, so the usual delay still
    // has to pass before the note is back.
    controller().pileHover().finishMemberHoverFlight(back.id);
    EXPECT_FALSE(stack->hover.reconcileWaitingForFlights);
    scheduler.advanceSeconds(StackMonitoring::systemReconcileDelay);
    EXPECT_TRUE(backIsInPile());
}

TEST_F(StackSystemReconcileTest, AReconcileWhoseStackWentDoesNothing)
{
    NoteStack *stack = startWithStack();
    controller().stackMonitoring().requestSystemReconcile(*stack);
    // The handle is copied out beforehand so that the check after dissolveStack need not read it
    // through the stack.
    ScheduledWork pending = stack->ordering.systemReconcileWork;
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    EXPECT_FALSE(pending.isPending());
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(controller().stacks.isEmpty());
}

TEST_F(StackSystemReconcileTest, ARequestDuringAFrameFlightIsMetWhenItLands)
{
    NoteStack *stack = startWithStack();
    FakeFrameAnimator *animator = installFakeAnimator();
    // The window is first put 30 units off its frame, so the flight back to front.frame has a
    // distance to cover.
    moveWindowUnheard(front.id, front.frame.offsetBy(0, 30));
    controller().frameFlights().animateWindowFrame(*desktop->window(front.id), 0.2, {}, front.frame,
                                                   0);
    // The rest of the test means nothing unless the flight is counted, hence an assertion that
    // stops it.
    ASSERT_EQ(stack->inFlightAnimations, 1);
    strayBack();
    controller().stackMonitoring().requestSystemReconcile(*stack);
    EXPECT_TRUE(stack->hover.reconcileWaitingForFlights);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());

    animator->landNew();
    // Only due work is run, with no step of systemReconcileDelay. The landing itself has to meet
    // the waiting request, unlike the end of a hover lift, which starts the delay.
    scheduler.runDue();
    EXPECT_FALSE(stack->hover.reconcileWaitingForFlights);
    EXPECT_TRUE(backIsInPile());
}
