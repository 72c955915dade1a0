/*
 * Asks the stack services the questions that note windows ask and checks the answers against stack
 * state that the tests set directly. The pile holds front and back; loose belongs to no stack and
 * serves as the control, for which the answers must stay negative. Most answers depend on whether
 * a member is the front, is buried behind it or has been peeked out, combined with the stack's
 * compression, flights and drag. Hold-offs and reconciles run on the test clock, while keyboard
 * focus needs real event processing.
 */
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "windows/services/StackServices.h"

#include <QtGui/QGuiApplication>

// What the note windows ask of a real stack through the window manager's stack services: a pile
// of two in one column, whose front heads it, beside a loose note.
class StackAnswersToWindowsTest : public MonitoredStacksFixture
{
protected:
    NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});

    // Hides the base method of the same name, so the tests start with the loose note in place
    // without naming it.
    NoteStack *startWithStack() { return MonitoredStacksFixture::startWithStack({loose}); }

    // Focus arrives through the event loop after a window is activated, so this processes events
    // until the note's window has it and returns whether that happened.
    bool takesKeyboard(const NoteRecord &record)
    {
        return processEventsUntil([this, &record] {
            return QGuiApplication::focusWindow() ==
                   desktop->windowWidget(record.id)->windowHandle();
        });
    }
};

// Both members share one deadline per stack. The first hold-off runs to 0.6; the second, asked at
// 0.3 for 0.1, would end at 0.4 and changes nothing, so a request at 0.5 is still turned away. At
// 0.61 a new request goes through.
TEST_F(StackAnswersToWindowsTest, AHoldOffKeepsTheReconcileAwayUntilItsLatestDeadline)
{
    NoteStack *stack = startWithStack();
    // Runs what the start left due, so the pending check below concerns the request made here.
    scheduler.runDue();
    strayBack();
    services().holdOffReconciling(back.id, 0.6);
    controller().stackMonitoring().requestSystemReconcile(*stack);
    // A request during the hold-off schedules nothing at all, which is why the test has to ask
    // again after the deadline.
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());

    scheduler.advanceSeconds(0.3);
    services().holdOffReconciling(front.id, 0.1);
    scheduler.advanceSeconds(0.2);
    controller().stackMonitoring().requestSystemReconcile(*stack);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending()) << "a shorter hold-off ends none";

    scheduler.advanceSeconds(0.11);
    controller().stackMonitoring().requestSystemReconcile(*stack);
    scheduler.advanceSeconds(StackMonitoring::systemReconcileDelay);
    EXPECT_TRUE(backIsInPile());

    const double held = stack->ordering.reconcileSuppressedUntil;
    // A note outside the stack must leave the stack's deadline untouched, however long its own
    // hold-off is.
    services().holdOffReconciling(loose.id, 5);
    EXPECT_EQ(stack->ordering.reconcileSuppressedUntil, held);
}

TEST_F(StackAnswersToWindowsTest, UnlockingAMemberRaisesItsStackAndKeysItWhenPeekedOut)
{
    NoteStack *stack = startWithStack();
    // False because the note is in no stack, so there is nothing to raise.
    EXPECT_FALSE(services().raiseStackHolding(loose.id));

    // Focus goes to the loose note first; otherwise the front might hold it already and the check
    // after the raise would prove nothing.
    desktop->windowWidget(loose.id)->activateWindow();
    ASSERT_TRUE(takesKeyboard(loose));
    // Cleared so that the count below holds just the restacks made by the raise.
    stacking.restacks.clear();
    EXPECT_TRUE(services().raiseStackHolding(back.id));
    EXPECT_TRUE(takesKeyboard(front)) << "a buried member's pile comes front with its front";
    EXPECT_GT(memberRestacks(), 0);

    stack->peekedOutIDs = {back.id};
    desktop->windowWidget(loose.id)->activateWindow();
    ASSERT_TRUE(takesKeyboard(loose));
    // A peeked-out member stands apart from the pile, so it gets the keyboard itself instead of
    // the front.
    EXPECT_TRUE(services().raiseStackHolding(back.id));
    EXPECT_TRUE(takesKeyboard(back));
}

TEST_F(StackAnswersToWindowsTest, AStackAnimatesWhileAnyFlightOfItsMembersRuns)
{
    NoteStack *stack = startWithStack();
    EXPECT_FALSE(services().isStackOfNoteAnimating(back.id));
    // The count belongs to the stack and not to a member, so one flight makes both members report
    // an animation.
    stack->inFlightAnimations = 1;
    EXPECT_TRUE(services().isStackOfNoteAnimating(back.id));
    EXPECT_TRUE(services().isStackOfNoteAnimating(front.id));
    EXPECT_FALSE(services().isStackOfNoteAnimating(loose.id));
}

TEST_F(StackAnswersToWindowsTest, OnlyAMemberBehindTheFrontOfACompressedPileIsBuried)
{
    NoteStack *stack = startWithStack();
    // The front is read from the stack's order and not assumed from the names of the notes.
    const QUuid frontID = stack->orderedNoteIDs.first();
    const QUuid behindID = frontID == front.id ? back.id : front.id;
    EXPECT_FALSE(services().isBuriedInCompressedStack(behindID)) << "an expanded pile";
    stack->isCompressed = true;
    EXPECT_TRUE(services().isBuriedInCompressedStack(behindID));
    EXPECT_FALSE(services().isBuriedInCompressedStack(frontID)) << "the front";
    EXPECT_FALSE(services().isBuriedInCompressedStack(loose.id));
    // The pile is still compressed here, so peeking out alone is what ends the burial.
    stack->peekedOutIDs.append(behindID);
    EXPECT_FALSE(services().isBuriedInCompressedStack(behindID)) << "peeked out";
}

TEST_F(StackAnswersToWindowsTest, OnlyABuriedMemberOfACompressedOrFlyingPileLosesItsCloseHover)
{
    NoteStack *stack = startWithStack();
    struct Case
    {
        const char *name;
        bool compressed;
        qint64 flights;
        bool suppressed;
    };
    for (const Case &c : {Case{"at rest", false, 0, false}, Case{"compressed", true, 0, true},
                          Case{"flying", false, 1, true}}) {
        SCOPED_TRACE(c.name);
        // Both fields are written in each round, so no case inherits the state of the one before.
        stack->isCompressed = c.compressed;
        stack->inFlightAnimations = c.flights;
        EXPECT_EQ(services().isTitleCloseHoverSuppressed(back.id), c.suppressed);
        EXPECT_FALSE(services().isTitleCloseHoverSuppressed(front.id)) << "the column's head";
        EXPECT_FALSE(services().isTitleCloseHoverSuppressed(loose.id));
    }
}

// Dragging and settling hold the button of the head as well as that of the buried member; the
// other busy states hold just the buried one. A hover lift is counted among the flights too, so
// with one flight and one lift nothing else is in the air and no button is held.
TEST_F(StackAnswersToWindowsTest, ACloseButtonIsHeldWhileItsStackIsDraggedSettlingOrBusy)
{
    NoteStack *stack = startWithStack();
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        bool headHeld;
        bool buriedHeld;
    };
    // The settle work is scheduled 60 s ahead and the clock stands still in the loop, so it
    // remains pending while its case is checked.
    const QList<Case> cases = {
        {"at rest", [] {}, false, false},
        {"dragged", [&] { stack->drag.dragSession = StackDragSession{}; }, true, true},
        {"settling a drag",
         [&] { stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), stack, [] {}); },
         true, true},
        {"compressed", [&] { stack->isCompressed = true; }, false, true},
        {"member hover held off", [&] { stack->hover.memberHoverSuppressedUntil = now() + 1; },
         false, true},
        {"a flight other than a lift", [&] { stack->inFlightAnimations = 1; }, false, true},
        {"only a hover lift flies",
         [&] {
             stack->inFlightAnimations = 1;
             stack->hover.memberLiftInFlight = 1;
         },
         false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(services().isTitleCloseButtonHeldByStack(front.id), c.headHeld);
        EXPECT_EQ(services().isTitleCloseButtonHeldByStack(back.id), c.buriedHeld);
        EXPECT_FALSE(services().isTitleCloseButtonHeldByStack(loose.id));

        stack->peekedOutIDs = {back.id};
        // Checked under each arrangement, so a peeked-out member keeps its button even while the
        // stack is dragged.
        EXPECT_FALSE(services().isTitleCloseButtonHeldByStack(back.id)) << "peeked out";
        stack->peekedOutIDs.clear();

        // The cases share one stack, so each state an arrangement may have set is undone before
        // the next.
        stack->drag.dragSession.reset();
        stack->drag.dragSettleWork.cancel();
        stack->isCompressed = false;
        stack->hover.memberHoverSuppressedUntil = 0;
        stack->inFlightAnimations = 0;
        stack->hover.memberLiftInFlight = 0;
    }
}
