#include "StackPeekFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteWindow.h"

// Moves of member windows as the window system reports them, gathered into the stack's batch
// and judged on a later turn.
class StackMoveBatchTest : public StackPeekFixture
{
protected:
    void SetUp() override
    {
        StackPeekFixture::SetUp();
        startPile();
        controller().stackMonitoring().observeMemberWindows(*stack);
    }

    // The window moves and the move is reported.
    void moveWindow(const NoteRecord &record, const Rect &frame)
    {
        windowOf(record).setFrame(frame);
        ASSERT_TRUE(processEventsUntil([&] {
            return stack->ordering.pendingMovedIDs.contains(record.id) ||
                   stack->peek.peekedOutDragSettleWork.isPending();
        }));
    }
    // The window moves and its move is reported at once, whenever the window system's own
    // report comes.
    void moveWindowNow(const NoteRecord &record, const Rect &frame)
    {
        windowOf(record).setFrame(frame);
        controller().memberMoves().memberWindowDidMove(record.id);
    }
    bool queued() const
    {
        return !stack->ordering.pendingMovedIDs.isEmpty() ||
               stack->ordering.pendingMoveBatchWork.isPending();
    }
};

TEST_F(StackMoveBatchTest, MovesOfTheWholePileInOneTurnAreJudgedTogether)
{
    for (const NoteRecord *member : {&a, &b, &c})
        moveWindow(*member, member->frame.offsetBy(40, 0));
    EXPECT_EQ(stack->ordering.pendingMovedIDs, (QSet<QUuid>{a.id, b.id, c.id}));
    EXPECT_TRUE(stack->ordering.pendingMoveBatchWork.isPending());

    scheduler.runDue();

    EXPECT_FALSE(queued());
    // One batch: the reconcile took it as the pile moved, nothing popped out one by one.
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    for (const NoteRecord *member : {&a, &b, &c})
        EXPECT_EQ(controller().layout().value(member->id), member->frame.offsetBy(40, 0));
}

TEST_F(StackMoveBatchTest, ASingleMemberDraggedOffThePilePopsOutWhereItWasLeft)
{
    const Rect dropped = b.frame.offsetBy(500, -60);
    moveWindow(b, dropped);
    scheduler.runDue();

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id});
    EXPECT_EQ(stack->peekedOutFrames.value(b.id), dropped);
    EXPECT_TRUE(stack->dragPoppedIDs.contains(b.id));
    EXPECT_FALSE(controller().layout().contains(b.id));
    EXPECT_FALSE(stack->hover.hoverTrackers.contains(b.id));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(b.id));
    EXPECT_EQ(windowOf(b).frame(), dropped);
    // The others close ranks over 0.26 s.
    ASSERT_FALSE(legsOf(c).isEmpty());
    EXPECT_DOUBLE_EQ(legsOf(c).last()->seconds, 0.26);
    EXPECT_TRUE(legsOf(b).isEmpty());
}

TEST_F(StackMoveBatchTest, AMemberTheWindowManagerIsStillMappingStaysInThePile)
{
    // Shown again and not yet exposed, the window is reported at the frame the window manager
    // has just made for it, at 0, 0, before it goes where it was asked to.
    windowOf(b).hide();
    ASSERT_TRUE(processEventsUntil([&] { return !windowOf(b).windowHandle()->isExposed(); }));
    windowOf(b).show();
    ASSERT_FALSE(windowOf(b).windowHandle()->isExposed());
    moveWindowNow(b, b.frame.offsetBy(-b.frame.minX(), -b.frame.minY()));
    scheduler.runDue();

    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_EQ(controller().layout().value(b.id), b.frame);
}

TEST_F(StackMoveBatchTest, TheOnlyMemberInViewTakesItsPileAlongInsteadOfPoppingOut)
{
    for (const NoteRecord *member : {&a, &b}) {
        stack->peekedOutIDs.append(member->id);
        stack->peekedOutFrames.insert(member->id, windowOf(*member).frame());
    }
    const Rect moved = c.frame.offsetBy(-120, 30);
    moveWindow(c, moved);
    scheduler.runDue();

    EXPECT_EQ(stack->peekedOutIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_EQ(controller().layout().value(c.id), moved);
}

TEST_F(StackMoveBatchTest, MovesOfTheProgramsOwnLeaveNoTraceAndDroppedMovesAreNotRetried)
{
    const Rect away = b.frame.offsetBy(400, 0);
    const QList<std::pair<const char *, std::function<void(bool)>>> busy{
        {"frames flying",
         [this](bool on) {
             stack->inFlightAnimations = on ? 1 : 0;
         }},
        {"the window flown",
         [this](bool on) {
             windowOf(b).programmaticFrameFlightDepth = on ? 1 : 0;
         }},
    };
    for (const auto &[name, setBusy] : busy) {
        SCOPED_TRACE(name);
        setBusy(true);
        moveWindowNow(b, away);
        EXPECT_FALSE(queued());
        moveWindowNow(b, b.frame);
        setBusy(false);
    }

    // Queued, then found busy when the batch runs: the moves are dropped for good.
    moveWindow(b, away);
    stack->inFlightAnimations = 1;
    scheduler.runDue();
    stack->inFlightAnimations = 0;
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(queued());
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_EQ(controller().layout().value(b.id), b.frame);
}

TEST_F(StackMoveBatchTest, AStackLeftWithOneMemberWindowDissolvesOnItsNextBatch)
{
    // The other member's window went without the stack hearing of it.
    stack->orderedNoteIDs = {a.id, QUuid::createUuid()};
    controller().setLayout({{a.id, a.frame}});
    moveWindow(a, a.frame.offsetBy(300, 0));
    scheduler.runDue();
    EXPECT_FALSE(controller().isLive(stack));
}

TEST_F(StackMoveBatchTest, APeekedOutMemberMovedMoreThanAPointAwaitsItsSettle)
{
    const Rect peekFrame = c.frame.offsetBy(400, 0);
    stack->peekedOutIDs.append(c.id);
    stack->peekedOutFrames.insert(c.id, peekFrame);
    controller().setLayout({{a.id, a.frame}, {b.id, b.frame}});
    moveWindowNow(c, peekFrame.offsetBy(1, 0));
    EXPECT_FALSE(stack->peek.peekedOutDragSettleWork.isPending()) << "1 pt is a nudge";
    EXPECT_FALSE(queued());

    moveWindow(c, peekFrame.offsetBy(30, 0));
    EXPECT_TRUE(stack->peek.peekedOutDragSettleWork.isPending());
    EXPECT_FALSE(queued());
}
