/*
 * Moves, closes or sends away member windows without the stack hearing of it, then runs
 * processMovedMembers() directly and checks which side gives way. If the pile moved as one, the
 * layout follows the windows; otherwise the windows go back to the layout. Members that were
 * closed, deleted or left on another desktop than the rest drop out of the stack, and the saved
 * stack is checked along with the live one. The recorded animation legs tell whether the pass
 * started a motion or placed windows directly.
 */
#include "MemberBookkeepingFixture.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class StackReconcileTest : public MemberBookkeepingFixture
{
protected:
    // Where a peeked-out window was left on screen, which is kept apart from the member's place in
    // the pile's layout.
    const Rect peekFrame{700, 100, 300, 400};
};

TEST_F(StackReconcileTest, AWholePileDraggedCarriesItsLayoutAndPeekedMembersKeepTheirPlace)
{
    NoteStack *stack = pileOf({a, b, c});
    peekOut(*stack, c, peekFrame);
    // The place c keeps in the pile while its window is out; dragging the others must change
    // neither this nor the peeked frame.
    const Rect peekedLayout = laidOut(c);
    // The hovered member rides its lift above the rest.
    controller().hover.hoveredMemberID = b.id;
    const double lift = controller().memberChrome().memberHoverLiftAmount(*stack);
    moveWindowUnheard(a.id, a.frame.offsetBy(40, 0));
    // b stands 40 across like a, but also off by its lift. The pass has to discount the lift, or b
    // would seem to have moved differently from a and the pile would not count as moved as one.
    moveWindowUnheard(b.id, b.frame.offsetBy(40, lift));
    // The peeked-out window was nudged too: it goes back to where it was left.
    moveWindowUnheard(c.id, peekFrame.offsetBy(5, 0));

    controller().memberMoves().processMovedMembers(*stack);

    EXPECT_EQ(laidOut(a), a.frame.offsetBy(40, 0));
    EXPECT_EQ(laidOut(b), b.frame.offsetBy(40, 0));
    EXPECT_EQ(laidOut(c), peekedLayout);
    EXPECT_EQ(window(a).frame(), a.frame.offsetBy(40, 0));
    // Only x is compared: the lift acts on y, and this test leaves b's final height open.
    EXPECT_EQ(window(b).frame().minX(), b.frame.minX() + 40);
    EXPECT_EQ(window(c).frame(), peekFrame);
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(StackReconcileTest, StrayWindowsGoBackToTheLayoutUnlessThePileMovedAsOne)
{
    NoteStack *stack = pileOf({a, b, c});
    // A copy taken before any window moves, as the layout has to equal it after each pass.
    const QHash<QUuid, Rect> before = controller().layout();
    struct Move
    {
        const NoteRecord *member;
        double dx, dy;
    };
    // In the second case b and c agree on 20 while a moved 10: two of three moving together is not
    // the pile moving as one. In the third no window is astray, since a hovered member belongs at
    // its lift.
    const struct
    {
        const char *what;
        QList<Move> moves;
        bool hoverBack;
    } cases[] = {
        {"one member nudged 0.8 pt", {{&b, 0.8, 0}}, false},
        {"members moved by different offsets", {{&a, 10, 0}, {&b, 20, 0}, {&c, 20, 0}}, false},
        {"the hovered member sitting at its lift", {}, true},
    };
    for (const auto &test : cases) {
        // The windows the last pass set back were heard moving: their batch runs first.
        scheduler.advanceSeconds(1);
        // Puts the windows back in their places so that no case starts from what the one before it
        // left.
        for (const QUuid &member : stack->orderedNoteIDs)
            moveWindowUnheard(member, before.value(member));
        controller().hover.hoveredMemberID.reset();
        std::optional<Rect> lifted;
        if (test.hoverBack) {
            controller().hover.hoveredMemberID = b.id;
            lifted = before.value(b.id).offsetBy(
                0, controller().memberChrome().memberHoverLiftAmount(*stack));
            moveWindowUnheard(b.id, *lifted);
        }
        for (const Move &move : test.moves)
            moveWindowUnheard(move.member->id, move.member->frame.offsetBy(move.dx, move.dy));
        // Guards the case itself: with b already in its place, the checks on b would pass without
        // the pass doing anything.
        ASSERT_NE(window(b).frame(), before.value(b.id)) << test.what;

        controller().memberMoves().processMovedMembers(*stack);

        EXPECT_EQ(controller().layout(), before) << test.what;
        EXPECT_EQ(window(a).frame(), before.value(a.id)) << test.what;
        // Windows stand on whole points, a lift need not.
        const Rect expected = lifted.value_or(before.value(b.id));
        EXPECT_EQ(window(b).frame().minX(), expected.minX()) << test.what;
        // Rounding to whole points moves y by at most half a point, hence the tolerance.
        EXPECT_NEAR(window(b).frame().minY(), expected.minY(), 0.5) << test.what;
        EXPECT_EQ(window(c).frame(), before.value(c.id)) << test.what;
    }
}

TEST_F(StackReconcileTest, AClosedMemberLeavesEveryTableAndItsSavedStackKeepsItClosed)
{
    NoteStack *stack = pileOf({a, b, c});
    peekOut(*stack, b, peekFrame);
    // Enters b in the remaining per-member tables, so that one left uncleared shows up in the
    // checks below.
    stack->dragPoppedIDs.insert(b.id);
    stack->peekSizes.insert(b.id, {250, 300});
    stack->preStackFrames.insert(b.id, b.frame);
    stack->isCompressed = true;
    // The compression tables name only a, yet they must go as a whole: frames worked out for three
    // members no longer fit two.
    stack->compress.compressedRestore = QHash<QUuid, Rect>{{a.id, a.frame}};
    stack->compress.compressedFrames = QHash<QUuid, Rect>{{a.id, a.frame}};
    // Compared after the pass: the whole clean-up asks for one immediate save, not one for each
    // table.
    const qint64 writes = controller().persistence.immediateSaveRequests;
    closeWindowBehindTheStack(b);

    controller().memberMoves().processMovedMembers(*stack);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(stack->peekedOutFrames.isEmpty());
    EXPECT_TRUE(stack->dragPoppedIDs.isEmpty());
    EXPECT_FALSE(stack->peekSizes.contains(b.id));
    EXPECT_FALSE(stack->preStackFrames.contains(b.id));
    EXPECT_FALSE(controller().layout().contains(b.id));
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(stack->compress.compressedRestore);
    EXPECT_FALSE(stack->compress.compressedFrames);
    EXPECT_EQ(savedClosedMembers(), QList<QUuid>{b.id});
    EXPECT_EQ(controller().persistence.immediateSaveRequests, writes + 1);
    // It still had its place in the pile: the rest closes ranks.
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.26);
}

TEST_F(StackReconcileTest, ADeletedMemberLeavesItsSavedStackAndTheLastOneLeftEndsThePile)
{
    NoteStack *stack = pileOf({a, b, c});
    closeWindowBehindTheStack(b);
    // Unlike a closed note, a deleted one cannot come back, so the saved stack must forget it
    // altogether instead of listing it as closed.
    store->deleteNote(b.id, false);

    controller().memberMoves().processMovedMembers(*stack);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_FALSE(savedMembers().contains(b.id));
    EXPECT_TRUE(savedClosedMembers().isEmpty());

    closeWindowBehindTheStack(c);
    controller().memberMoves().processMovedMembers(*stack);
    // The pile has ended, so from here the pointer is only looked up, not read through.
    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_EQ(controller().stackHolding(a.id), nullptr);
    EXPECT_EQ(savedClosedMembers(), QList<QUuid>{c.id});
}

TEST_F(StackReconcileTest, AMemberLeftOnTheDesktopInViewLeavesOnceTheButtonIsUp)
{
    NoteStack *stack = pileOf({a, b, c});
    QSignalSpy announced(&controller(), &StackController::announced);
    // With a and b gone to the other desktop, c is the odd one out: the member still in view is
    // the one that leaves.
    sendToOtherDesktop(a);
    sendToOtherDesktop(b);
    {
        // A press elsewhere: the window may still be on its way.
        QWindow elsewhere;
        elsewhere.resize(50, 50);
        elsewhere.show();
        QTest::mousePress(&elsewhere, Qt::LeftButton);
        controller().memberMoves().processMovedMembers(*stack);
        EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
        // The pass is put off, not dropped: nobody is removed while a button is down, but work
        // stays pending to look again.
        EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending());
        // Without the release the button would still count as held and the next pass would wait as
        // well.
        QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    }

    controller().memberMoves().processMovedMembers(*stack);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_EQ(controller().stackHolding(c.id), nullptr);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toString(), QStringLiteral("Removed from stack"));

    // The rest stays a stack and is laid out again once it is back in view.
    controller().memberMoves().processMovedMembers(*stack);
    // a and b are out of view, so the pass only notes that a new layout is owed and starts no
    // motion; the debt is paid once their desktop is back in view.
    EXPECT_TRUE(stack->ordering.needsDeferredSpaceReflow);
    EXPECT_TRUE(animator->legs.isEmpty());
    desktops.elsewhere.clear();
    controller().memberMoves().processMovedMembers(*stack);
    EXPECT_FALSE(stack->ordering.needsDeferredSpaceReflow);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.26);
}

TEST_F(StackReconcileTest, ThePassWaitsForWhatIsStillGoingOn)
{
    NoteStack *stack = pileOf({a, b, c});
    // 60 points off on its own, which a pass that is free to act puts back.
    const Rect strayed = b.frame.offsetBy(60, 0);
    const struct
    {
        const char *what;
        std::function<void(bool)> set;
    } cases[] = {
        {"just after a desktop switch",
         [&](bool on) {
             // 1e12 sets the end of the suppression far ahead of the clock, 0 sets it in the past.
             controller().monitors.activeSpaceOrderingSuppressedUntil = on ? 1e12 : 0;
         }},
        {"a move batch owed",
         [&](bool on) {
             if (on)
                 stack->ordering.pendingMovedIDs.insert(b.id);
             else
                 stack->ordering.pendingMovedIDs.clear();
         }},
        {"a member being resized",
         [&](bool on) {
             // The resized member is c while the stray one is b: one busy member holds up the pass
             // for the whole pile.
             window(c).isHotspotResizing = on;
         }},
    };
    for (const auto &test : cases) {
        moveWindowUnheard(b.id, strayed);
        test.set(true);
        controller().memberMoves().processMovedMembers(*stack);
        EXPECT_EQ(window(b).frame(), strayed) << test.what;
        // Cleared before the next case, so that each condition is seen to hold the pass back by
        // itself.
        test.set(false);
    }
    // With every condition lifted the same stray goes back, which shows that the passes above were
    // waiting and had not accepted its new place.
    controller().memberMoves().processMovedMembers(*stack);
    EXPECT_EQ(window(b).frame(), b.frame);
}
