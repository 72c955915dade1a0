/*
 * Ends a custom sort in several ways and checks the final order, the announcements and where
 * members recalled from a peek end up. Escape and the Done button announce the end and send those
 * members back out, while the "Custom" item and another sort order end it silently and leave them
 * in the pile. The frames to return to are held in customSort.customSortPeekFrames for the length
 * of the sort and are gone once it is over. Since a recall or a flight delays the start, tests
 * that begin with a peeked member must settle before they act.
 */
#include "CustomSortFixture.h"
#include "FakeFrameAnimator.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/chrome/NoteChromeStates.h"

#include <QtGui/QAction>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Ending a sort by hand: Escape, the Done button, the "Custom" item, and the members peeked out
// before it began going back out, on the real controller and window manager.
class StackCustomSortFinishTest : public CustomSortFixture
{
protected:
    // c peeked out by the user, then the sort started: c comes back into the pile.
    Rect sortWithCPeekedOut()
    {
        controller().memberPeeks().peekMemberOut(c.id, *stack, false);
        animator->landNew();
        scheduler.advanceSeconds(1);
        // Read once the flight has landed and a second has passed, so this is where c rests and
        // where it should return to.
        const Rect out = frameOf(c);
        // Marks c as dragged out by hand, a mark that has to be there again when c goes back out.
        stack->dragPoppedIDs.insert(c.id);
        controller().customSortSession().beginCustomSort(*stack);
        // Recalling c takes a flight, so the sort is still preparing when beginCustomSort returns.
        settleUntilSorting();
        return out;
    }

    void toggleCustom()
    {
        QAction custom;
        // The command finds its stack through this data: the id as text without braces.
        custom.setData(stack->id.toString(QUuid::WithoutBraces));
        controller().customSortSession().actionToggleCustomSort(custom);
    }
};

TEST_F(StackCustomSortFinishTest, EscapeAfterTwoSwapsKeepsThemAndSendsThePeekedMemberBackOut)
{
    const Rect out = sortWithCPeekedOut();
    swap(a, b);
    // From a, b, c the first swap gives b, a, c; exchanging c and b then gives c, a, b.
    swap(c, b);
    ASSERT_EQ(stack->orderedNoteIDs, ids({c, a, b}));

    pressEscape(a);
    EXPECT_FALSE(sorting());
    EXPECT_EQ(stack->orderedNoteIDs, ids({c, a, b}));
    EXPECT_TRUE(saidOn(u"Canceled"_s, c));
    EXPECT_EQ(stack->peekedOutIDs, ids({c}));
    EXPECT_EQ(stack->peekedOutFrames.value(c.id), out);
    EXPECT_TRUE(stack->dragPoppedIDs.contains(c.id));
    // A peeked-out member has no place in the pile's layout, so c leaves it at once, before its
    // window has moved.
    EXPECT_FALSE(controller().layout().contains(c.id));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(c.id));
    const FakeFrameAnimator::Leg *leg = lastLegOf(c);
    ASSERT_NE(leg, nullptr);
    EXPECT_DOUBLE_EQ(leg->seconds, 0.22);
    EXPECT_EQ(targetIn(*leg, c), out);
    // The stack already counts c as out while its window is still flying; slidingPeekIDs marks
    // that gap and is cleared when the flight has landed and the due work has run.
    EXPECT_TRUE(controller().memberChrome().slidingPeekIDs.contains(c.id));

    animator->landNew();
    scheduler.runDue();
    EXPECT_EQ(frameOf(c), out);
    EXPECT_FALSE(controller().memberChrome().slidingPeekIDs.contains(c.id));
    EXPECT_TRUE(stack->customSort.customSortPeekFrames.isEmpty());
}

TEST_F(StackCustomSortFinishTest, TheCustomItemEndsTheSortSilentlyAndThePeekedMemberStaysIn)
{
    sortWithCPeekedOut();
    // Starting the sort made an announcement, so the list is emptied to let the last check cover
    // the ending alone.
    announcements.clear();
    toggleCustom();
    EXPECT_FALSE(sorting());
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(controller().layout().contains(c.id));
    EXPECT_TRUE(stack->customSort.customSortPeekFrames.isEmpty());
    EXPECT_TRUE(said().isEmpty());
}

TEST_F(StackCustomSortFinishTest, SortingTheStackEndsTheSortSilentlyAndThePeekedMemberStaysIn)
{
    sortWithCPeekedOut();
    announcements.clear();
    QAction byTitle;
    byTitle.setData(stack->id.toString(QUuid::WithoutBraces));
    controller().stackMenus().actionSortByTitle(byTitle);
    EXPECT_FALSE(sorting());
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(controller().layout().contains(c.id));
    EXPECT_TRUE(stack->customSort.customSortPeekFrames.isEmpty());
    EXPECT_TRUE(said().isEmpty());
}

TEST_F(StackCustomSortFinishTest, TheDoneButtonEndsTheSortAndSendsThePeekedMemberBackOut)
{
    sortWithCPeekedOut();
    const NoteRecord *carrier = doneCarrier();
    ASSERT_NE(carrier, nullptr);
    // False means the press was not consumed, unlike a tap on a member, which the sort keeps for
    // itself.
    EXPECT_FALSE(clickDone(*carrier)) << "the press reaches the button";
    EXPECT_FALSE(sorting());
    EXPECT_TRUE(saidOn(u"Done Reordering"_s, a));
    EXPECT_EQ(stack->peekedOutIDs, ids({c}));
    EXPECT_EQ(chromeOf(*carrier)->chrome().state, StackCustomSortNoteState::Inactive);
}

TEST_F(StackCustomSortFinishTest, DoneWhileASwapFliesEndsTheSortOnlyOnceItLands)
{
    controller().customSortSession().beginCustomSort(*stack);
    tap(a);
    tap(b);
    // Long enough for the swap delay to run out, so b already heads the order while both windows
    // are still in the air.
    scheduler.advanceSeconds(0.12);
    const NoteRecord *carrier = doneCarrier();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier, &b) << "the Done button went with the new head";
    EXPECT_FALSE(clickDone(*carrier));
    // The click is remembered rather than dropped: the sort stays on until the flight lands, then
    // ends with the swap kept and "Done Reordering" said in place of "Done selecting".
    EXPECT_TRUE(sorting());
    EXPECT_FALSE(said().contains(u"Done Reordering"_s));

    animator->landNew();
    scheduler.runDue();
    EXPECT_FALSE(sorting());
    EXPECT_EQ(stack->orderedNoteIDs, ids({b, a, c}));
    EXPECT_TRUE(said().contains(u"Done Reordering"_s));
    EXPECT_FALSE(said().contains(u"Done selecting"_s));
}

TEST_F(StackCustomSortFinishTest, APileWhoseEveryMemberWasOutSendsNoneBackOut)
{
    controller().customSortSession().beginCustomSort(*stack);
    // Frames are entered by hand for all three members. Sending every one back out would leave
    // nothing in the pile, so none goes and the layout keeps all three.
    for (const NoteRecord *record : {&a, &b, &c})
        stack->customSort.customSortPeekFrames.insert(record->id, Rect(1000, 100, 300, 400));
    pressEscape(a);
    EXPECT_FALSE(sorting());
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_EQ(controller().layout().size(), 3);
}

TEST_F(StackCustomSortFinishTest, EndingTheSortDropsItsPendingPreparation)
{
    // A flight already under way on c keeps the sort from starting at once, leaving it as a
    // pending "custom-sort" transition.
    controller().frameFlights().flyFrames({{&windowOf(c), c.frame.offsetBy(30, 0)}}, 0.5,
                                          std::nullopt, {}, 0);
    ASSERT_TRUE(controller().customSortSession().beginCustomSort(*stack));
    ASSERT_EQ(stack->pendingGeometryTransitionEvent, u"custom-sort"_s);

    toggleCustom();
    EXPECT_FALSE(stack->customSort.isUnderWay());
    EXPECT_FALSE(stack->pendingGeometryTransitionEvent);
    // Landing the flight is what the preparation was waiting for, so this would start the sort
    // late if ending it had left the pending work behind.
    animator->landNew();
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(stack->customSort.isUnderWay());
    EXPECT_FALSE(controller().monitors.customSortEscapeMonitor);
}
