/*
 * Follows a custom sort from its start through selecting and swapping members to its cancelling. A
 * plain pile is sorted at once, whereas a collapsed, compressed or peeked-out one is put back into
 * shape first and stays in a preparing state until that settles. The first tap selects a member
 * and a tap on a second one queues a swap, which changes the order and the layout after a short
 * delay and then flies both windows. Taps and swaps rely on the membership recorded at the start,
 * and a mismatch ends the sort. Time and flights move only when a test advances the scheduler or
 * lands the animator.
 */
#include "../../windows/FullPictureSteps.h"
#include "CustomSortFixture.h"
#include "FakeFrameAnimator.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/chrome/NoteChromeStates.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using State = StackCustomSortNoteState;

// Starting a sort by hand, its taps and swaps, and Escape, on the real controller and window
// manager with offscreen windows, the manual scheduler and a fake animator.
class StackCustomSortTest : public CustomSortFixture
{
protected:
    // Counts the Escape presses that reach the note's window.
    struct EscapeWitness : QObject
    {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Releases are not counted, so a key click, which sends a press and a release, adds
            // one.
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                ++presses;
            // Returning false lets the event go on, so watching does not change who receives the
            // key.
            return false;
        }
    };
};

TEST_F(StackCustomSortTest, APlainPileIsSortedAtOnceWithEveryTitleShownAndOneDoneButton)
{
    ASSERT_TRUE(controller().customSortSession().beginCustomSort(*stack));

    EXPECT_TRUE(sorting());
    EXPECT_FALSE(stack->customSort.isCustomSortPreparing);
    // Later taps and swaps are held against this set to notice a member that was added or removed
    // meanwhile.
    EXPECT_EQ(stack->customSort.customSortMembershipSnapshot, QSet<QUuid>({a.id, b.id, c.id}));
    for (const NoteRecord *record : {&a, &b, &c}) {
        EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(record->id));
        EXPECT_EQ(shownState(*record), State::Available);
    }
    ASSERT_NE(doneCarrier(), nullptr);
    EXPECT_TRUE(controller().stackStrips().columnHeadMemberIDs(*stack).contains(doneCarrier()->id));
    EXPECT_EQ(said(), QStringList{u"Select multiple notes"_s});
    EXPECT_TRUE(saidOn(u"Select multiple notes"_s, a));
    EXPECT_TRUE(controller().monitors.customSortEscapeMonitor);
    // A second start is refused with false and leaves the running sort as it is.
    EXPECT_FALSE(controller().customSortSession().beginCustomSort(*stack)) << "already sorting";

    // The "Custom" item again ends it without a word.
    QAction custom;
    custom.setData(stack->id.toString(QUuid::WithoutBraces));
    controller().customSortSession().actionToggleCustomSort(custom);
    EXPECT_FALSE(sorting());
    EXPECT_EQ(shownState(a), State::Inactive);
    // The one announcement is still that of the start.
    EXPECT_EQ(said().size(), 1);
    EXPECT_FALSE(controller().monitors.customSortEscapeMonitor);
}

TEST_F(StackCustomSortTest, TapsSelectAndDeselectAndASecondMemberSwapsAfterTheDelayInOneFlight)
{
    controller().customSortSession().beginCustomSort(*stack);
    EXPECT_TRUE(tap(b));
    EXPECT_EQ(selection(), ids({b}));
    EXPECT_EQ(shownState(b), State::Selected);
    EXPECT_TRUE(saidOn(u"Selected"_s, b));
    // A tap on the selected member itself takes the selection back rather than queueing a swap.
    EXPECT_TRUE(tap(b));
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(shownState(b), State::Available);

    // Both places are read before the swap, because afterwards each member should have exactly the
    // other's.
    const Rect frameA = laidOut(a);
    const Rect frameB = laidOut(b);
    EXPECT_TRUE(tap(a));
    EXPECT_TRUE(tap(b));
    EXPECT_EQ(selection(), ids({a, b}));
    // Together the two steps come to 0.12 seconds: at 0.11 the order is still a, b, c, and the
    // last hundredth brings the swap.
    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(stack->orderedNoteIDs, ids({a, b, c}));
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(stack->orderedNoteIDs, ids({b, a, c}));
    // The layout changes together with the order, ahead of the windows, which get there only when
    // the flight lands.
    EXPECT_EQ(laidOut(a), frameB);
    EXPECT_EQ(laidOut(b), frameA);
    const FakeFrameAnimator::Leg *leg = lastLegOf(a);
    ASSERT_NE(leg, nullptr);
    // Both lookups give the same leg, so the two windows move together and land together.
    EXPECT_EQ(leg, lastLegOf(b)) << "one flight";
    EXPECT_DOUBLE_EQ(leg->seconds, 0.52);
    EXPECT_EQ(targetIn(*leg, a), frameB);
    EXPECT_EQ(targetIn(*leg, b), frameA);

    // Until the flight lands taps are the sort's and do nothing.
    EXPECT_TRUE(tap(c));
    EXPECT_EQ(selection(), ids({a, b}));
    EXPECT_FALSE(said().contains(u"Done selecting"_s));
    animator->landNew();
    // The selection is cleared and "Done selecting" is said by work that follows the landing, so
    // landing alone is not enough. After it taps select again.
    scheduler.runDue();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(frameOf(a), frameB);
    EXPECT_TRUE(saidOn(u"Done selecting"_s, b));
    EXPECT_TRUE(tap(c));
    EXPECT_EQ(selection(), ids({c}));
}

TEST_F(StackCustomSortTest, UnderReduceMotionTheSwapStartsWithoutTheDelay)
{
    setFlightsReduceMotion([] { return true; });
    controller().customSortSession().beginCustomSort(*stack);
    tap(c);
    tap(a);
    // Runs what is due without moving the clock, so a swap still waiting for its delay would not
    // happen here. Exchanging c and a turns a, b, c into c, b, a.
    scheduler.runDue();
    EXPECT_EQ(stack->orderedNoteIDs, ids({c, b, a}));
}

TEST_F(StackCustomSortTest, ACollapsedPileIsExpandedFirst)
{
    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_TRUE(controller().customSortSession().beginCustomSort(*stack));
    EXPECT_FALSE(stack->isCollapsed);
    // True from beginCustomSort means that the sort was accepted, not that it is running: the pile
    // is no longer collapsed, but members cannot be sorted until the preparation settles.
    EXPECT_FALSE(sorting());
    EXPECT_TRUE(stack->customSort.isCustomSortPreparing);
    settleUntilSorting();
}

TEST_F(StackCustomSortTest, ACompressedPileIsDecompressedFirst)
{
    controller().stackCompression().compressStack(*stack, false);
    ASSERT_TRUE(controller().customSortSession().beginCustomSort(*stack));
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(sorting());
    // As with a collapsed pile, the compressed state is left at once and the sort itself starts
    // later.
    settleUntilSorting();
}

TEST_F(StackCustomSortTest, PeekedMembersAreRecalledFirstAndWhereTheyStoodIsKept)
{
    controller().memberPeeks().peekMemberOut(c.id, *stack, false);
    animator->landNew();
    scheduler.advanceSeconds(1);
    ASSERT_EQ(stack->peekedOutIDs, ids({c}));
    // The resting frame has to be read before the sort starts, since the recall takes c away from
    // it.
    const Rect out = frameOf(c);
    stack->dragPoppedIDs.insert(c.id);

    ASSERT_TRUE(controller().customSortSession().beginCustomSort(*stack));
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    // The peek list is emptied at the start, so this frame and the dragged mark below are what is
    // left to put c back out as it was.
    EXPECT_EQ(stack->customSort.customSortPeekFrames, (QHash<QUuid, Rect>{{c.id, out}}));
    EXPECT_EQ(stack->customSort.customSortDraggedPeekIDs, QSet<QUuid>({c.id}));
    settleUntilSorting();
    EXPECT_TRUE(controller().layout().contains(c.id));
}

TEST_F(StackCustomSortTest, EscapeCancelsTheSortUnlessTheFullPictureIsUp)
{
    controller().customSortSession().beginCustomSort(*stack);
    EscapeWitness witness;
    // The count is followed through the whole test: 1 for the Escape under the full picture, 2 for
    // the one with Control, still 2 for the one that cancels the sort, and 3 once no sort is left.
    windowOf(a).installEventFilter(&witness);

    showFullPicture();
    pressEscape(a);
    EXPECT_TRUE(sorting());
    EXPECT_EQ(witness.presses, 1) << "the key goes on to the overview";

    closeFullPicture();
    {
        QMenu menu;
        menu.addAction(u"Row"_s);
        menu.popup(QPoint(10, 10));
        // The menu must be the active popup before the key is sent. The key goes to the menu and
        // not to the note's window, so the witness does not count it.
        ASSERT_TRUE(processEventsUntil([&] { return QApplication::activePopupWidget() == &menu; }));
        QTest::keyClick(&menu, Qt::Key_Escape);
        EXPECT_TRUE(sorting()) << "an open menu takes its own Escape";
        EXPECT_FALSE(menu.isVisible());
    }
    QTest::keyClick(&windowOf(a), Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(sorting()) << "only a plain Escape";
    // Shift does not keep Escape from cancelling the sort, whereas Control does.
    QTest::keyClick(&windowOf(a), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(sorting());
    EXPECT_EQ(witness.presses, 2) << "the sort's Escape is consumed";
    EXPECT_TRUE(saidOn(u"Canceled"_s, a));

    pressEscape(a);
    EXPECT_EQ(witness.presses, 3) << "with no sort the key passes";
    windowOf(a).removeEventFilter(&witness);
}

TEST_F(StackCustomSortTest, StartingOnAnotherStackEndsTheFirst)
{
    NoteStack *other = stackAt({{d.id, d.frame}, {e.id, e.frame}});
    controller().customSortSession().beginCustomSort(*stack);
    // Only one of the two stacks stays in a sort: starting the second puts the first one's members
    // back to Inactive, without saying "Canceled".
    ASSERT_TRUE(controller().customSortSession().beginCustomSort(*other));
    EXPECT_FALSE(sorting());
    EXPECT_TRUE(other->customSort.isCustomSortActive);
    EXPECT_EQ(shownState(a), State::Inactive);
    EXPECT_EQ(shownState(d), State::Available);
    EXPECT_FALSE(said().contains(u"Canceled"_s));
}

// A membership the sort did not begin with ends it at the next tap or swap, which then does
// nothing else.
TEST_F(StackCustomSortTest, AChangedMembershipEndsTheSortAtTheNextTapOrSwap)
{
    struct Case
    {
        const char *name;
        bool tapsFirst;
        std::function<void(NoteStack &)> change;
    };
    // The changes are written straight into the order, bypassing the controller, so the sort
    // learns of them only when it compares the membership itself.
    const QList<Case> cases = {
        {"removed before a tap", false,
         [&](NoteStack &s) {
             s.orderedNoteIDs.removeAll(c.id);
         }},
        {"added before a tap", false,
         [&](NoteStack &s) {
             s.orderedNoteIDs.append(d.id);
         }},
        {"removed before the swap", true,
         [&](NoteStack &s) {
             s.orderedNoteIDs.removeAll(c.id);
         }},
        {"repeated before the swap", true,
         [&](NoteStack &s) {
             // Gives a, b, c, a, which as a set still equals the recorded a, b and c; the repeat
             // shows only in the length, 4 against 3.
             s.orderedNoteIDs.append(a.id);
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one stack, so the order and the announcements left by the one before
        // have to be reset.
        stack->orderedNoteIDs = ids({a, b, c});
        announcements.clear();
        controller().customSortSession().beginCustomSort(*stack);
        // Two taps leave a swap waiting for its delay, so the change below falls between the
        // selection and the swap.
        if (test.tapsFirst) {
            tap(a);
            tap(b);
        }
        test.change(*stack);
        // Copied after the change, to show that neither the tap nor the swap moves anything in the
        // altered order.
        const QList<QUuid> changed = stack->orderedNoteIDs;
        if (!test.tapsFirst) {
            EXPECT_TRUE(tap(a)) << "consumed";
        }
        // Goes past the 0.12 seconds at which a queued swap would come.
        scheduler.advanceSeconds(0.2);
        EXPECT_FALSE(sorting());
        EXPECT_TRUE(selection().isEmpty());
        EXPECT_EQ(stack->orderedNoteIDs, changed);
        // In the other cases the taps came before the change and rightly said "Selected", so
        // silence can be expected only here.
        if (!test.tapsFirst) {
            EXPECT_FALSE(said().contains(u"Selected"_s));
        }
        EXPECT_FALSE(said().contains(u"Canceled"_s));
    }
}
