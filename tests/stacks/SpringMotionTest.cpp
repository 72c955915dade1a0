/*
 * Drives the dock's column operations on a Spring made of the fan bubble, a note and a stack, and
 * compares the panels' places with the homes remembered for them. A place is either a slot counted
 * from the anchor or, when folded, the anchor's own origin. Tests call formColumn first, since it
 * fills the two refs the expectation helpers read. The motion generation is checked throughout to
 * tell operations that interrupt motion from those that leave it running.
 */
#include "SpringColumnFixture.h"
#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubbleView.h"

#include <QtCore/QAbstractAnimation>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <chrono>
#include <gtest/gtest.h>

// The Spring column's motion on the real controller: snapping it to rest, laying it out again,
// settling it when the user reaches for it, shifting arranged homes with the anchor, and closing
// the gap a bubble left.

class SpringMotionTest : public SpringColumnFixture
{
protected:
    // A column of the fan bubble, a note member and a stack member, all standing apart.
    SpringController &formColumn()
    {
        // The refs are kept in the fixture so that the expectation helpers can find the bubbles.
        // The note starts at (700, 500) and the stack at (700, 600), both outside the column, so a
        // move into a slot can be seen.
        SpringController &spring = formSpring();
        note = noteMember();
        stack = stackMember();
        spring.setMembers({note, stack});
        spring.includesFan = true;
        return spring;
    }

    void expectInColumn()
    {
        // The fan bubble takes the first slot and so pushes the members to slots 1 and 2. Panels
        // and remembered homes are both compared, since one can change without the other.
        EXPECT_EQ(fan->origin(), slot(0));
        EXPECT_EQ(bubbleOf(note).origin(), slot(1));
        EXPECT_EQ(bubbleOf(stack).origin(), slot(2));
        EXPECT_EQ(remembered(note), slot(1));
        EXPECT_EQ(remembered(stack), slot(2));
        for (const QWidget *panel :
             {static_cast<QWidget *>(fan.data()), static_cast<QWidget *>(&bubbleOf(note)),
              static_cast<QWidget *>(&bubbleOf(stack))})
            EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(fan->alpha(), 1);
        EXPECT_EQ(bubbleOf(note).alpha(), 1);
    }

    void expectParkedColumn()
    {
        SCOPED_TRACE("parked");
        EXPECT_EQ(fan->origin(), anchor->origin());
        EXPECT_EQ(bubbleOf(note).origin(), anchor->origin());
        EXPECT_EQ(bubbleOf(stack).origin(), anchor->origin());
        EXPECT_FALSE(fan->isVisible());
        EXPECT_FALSE(bubbleOf(note).isVisible());
        EXPECT_FALSE(bubbleOf(stack).isVisible());
        EXPECT_EQ(fan->alpha(), 1);
        // This holds only while the note has not been laid out in a slot, because that records a
        // new home. A test that checks both states has to check the parked one first.
        EXPECT_EQ(bubbleOf(note).alpha(), 1);
        // Parking records no homes.
        EXPECT_EQ(remembered(note), Point(700, 500));
    }

    static qsizetype runningSlides(const QWidget &panel)
    {
        // Slides are found by object name among the panel's children and counted only while
        // running, because a stopped animation may still be a child.
        const QList<QAbstractAnimation *> slides =
            panel.findChildren<QAbstractAnimation *>(QStringLiteral("bubbleSlide"));
        return std::ranges::count_if(slides, [](const QAbstractAnimation *slide) {
            return slide->state() == QAbstractAnimation::Running;
        });
    }

    // Placeholders with a null id until formColumn assigns the real members.
    SpringMemberRef note = SpringMemberRef::note({});
    SpringMemberRef stack = SpringMemberRef::note({});
};

TEST_F(SpringMotionTest, InterruptingRaisesTheGenerationAndSnappingPutsTheColumnAtRest)
{
    SpringController &spring = formColumn();
    spring.isCollapsed = true;
    // Both panels start faded, so the alpha of 1 expected later proves that the snap restored it.
    fan->setAlpha(0.4);
    bubbleOf(note).setAlpha(0.3);
    // Each interruption returns the generation it has just raised, so the four calls below yield
    // this value plus 1, 2, 3 and 4.
    const quint64 before = spring.motionGeneration;

    // Without the snap nothing moves.
    EXPECT_EQ(controller().springDock().interruptSpringMotion(false), before + 1);
    EXPECT_EQ(bubbleOf(note).origin(), Point(700, 500));
    EXPECT_TRUE(bubbleOf(note).isVisible());

    // Folded: the fan bubble too waits behind the anchor, every panel whole.
    EXPECT_EQ(controller().springDock().interruptSpringMotion(true), before + 2);
    expectParkedColumn();

    // Unfolded: each at its slot at once, its home recorded, a slide under way stopped.
    spring.isCollapsed = false;
    // Reduced motion is turned off so that the next call starts a real slide. The assertion after
    // it makes sure there is one for the snap to stop.
    reduceMotion = false;
    controller().springDock().slideBubblePanel(bubbleOf(note), {900, 100});
    ASSERT_EQ(runningSlides(bubbleOf(note)), 1);
    EXPECT_EQ(controller().springDock().interruptSpringMotion(true), before + 3);
    expectInColumn();
    EXPECT_EQ(runningSlides(bubbleOf(note)), 0);

    // Without a Spring only the generation moves.
    spring.panel = nullptr;
    // Moved out of its slot again, so that a snap would show. It has to stay here now that the
    // Spring has no panel.
    bubbleOf(note).setOrigin({700, 500});
    EXPECT_EQ(controller().springDock().interruptSpringMotion(true), before + 4);
    EXPECT_EQ(bubbleOf(note).origin(), Point(700, 500));
}

TEST_F(SpringMotionTest, ARelayoutMarksTheColumnMovedExactlyWhenItIsArranged)
{
    for (const bool arranged : {false, true}) {
        SCOPED_TRACE(arranged);
        SpringController &spring = formColumn();
        spring.membersArranged = arranged;
        // Set in both passes, so the pass that is not arranged also shows that this origin is
        // ignored there.
        spring.fanArrangedOrigin = Point(200, 100);
        // Starts as the opposite of the expected value, so the check passes only if the relayout
        // writes the flag in both directions.
        spring.columnUserMoved = !arranged;
        const quint64 generation = spring.motionGeneration;
        controller().springDock().relayoutSpring();
        EXPECT_EQ(spring.columnUserMoved, arranged);
        // Unlike an interruption, a relayout leaves the generation alone.
        EXPECT_EQ(spring.motionGeneration, generation);
        // An arranged column keeps its homes; otherwise every member takes its slot.
        EXPECT_EQ(fan->origin(), arranged ? Point(200, 100) : slot(0));
        EXPECT_EQ(bubbleOf(note).origin(), arranged ? Point(700, 500) : slot(1));
        EXPECT_EQ(remembered(stack), arranged ? Point(700, 600) : slot(2));
        // The docked look follows the column.
        EXPECT_TRUE(bubbleOf(note).bubbleView().removeXEnabled());
        // The controller serves both passes, so the flag is cleared and the anchor deleted before
        // formColumn builds the next Spring.
        spring.membersArranged = false;
        delete anchor.data();
    }

    // Around an anchor origin given for it, as when the Spring moves to another display.
    SpringController &spring = formColumn();
    // Without the fan bubble the note takes the first place, one step below the given origin, and
    // the stack the second. Both are measured from (300, 200) and not from where the anchor
    // stands.
    spring.includesFan = false;
    controller().springDock().relayoutSpring(Point(300, 200));
    EXPECT_EQ(bubbleOf(note).origin(), Point(300, 200 + step));
    EXPECT_EQ(bubbleOf(stack).origin(), Point(300, 200 + 2 * step));
}

TEST_F(SpringMotionTest, ReachingForTheSpringDropsPendingWorkAndSnapsTheColumn)
{
    // No Spring, nothing to settle.
    const quint64 unformed = controller().springState().motionGeneration;
    controller().springDock().settleSpringForInteraction();
    EXPECT_EQ(controller().springState().motionGeneration, unformed);

    SpringController &spring = formColumn();
    // The folded pass has to come first: its check expects the note's original home at (700, 500),
    // which the unfolded pass overwrites with a slot.
    for (const bool collapsed : {true, false}) {
        SCOPED_TRACE(collapsed);
        spring.isCollapsed = collapsed;
        spring.revealHidePending = true;
        // A flourish runs only in the first pass, so the two passes cover ending one and finding
        // none to end.
        spring.flourishActive = collapsed;
        anchor->bubbleView().setIdleRest(true);
        // Moves the clock on, so the interaction time checked below cannot match a stamp left from
        // an earlier moment.
        scheduler.advanceSeconds(5);
        // The initializers follow the order of the fields. All are of the same type, so a swapped
        // pair would still compile and compare the wrong counters.
        const struct
        {
            quint64 revealHide, cleanUpFold, dragSettle, idleDim, flourish, motion;
        } before{spring.revealHideGeneration, spring.pendingCleanUpFoldGeneration,
                 spring.dragSettleGeneration, spring.idleDimGeneration,
                 spring.flourishGeneration,   spring.motionGeneration};
        controller().springDock().settleSpringForInteraction();
        EXPECT_FALSE(spring.revealHidePending);
        EXPECT_FALSE(spring.flourishActive);
        EXPECT_EQ(spring.revealHideGeneration, before.revealHide + 1);
        EXPECT_EQ(spring.pendingCleanUpFoldGeneration, before.cleanUpFold + 1);
        EXPECT_EQ(spring.dragSettleGeneration, before.dragSettle + 1);
        EXPECT_EQ(spring.idleDimGeneration, before.idleDim + 1);
        // Only a running flourish is ended.
        EXPECT_EQ(spring.flourishGeneration, before.flourish + (collapsed ? 1 : 0));
        EXPECT_EQ(spring.motionGeneration, before.motion + 1);
        // The stamp is the monotonic clock's time since its epoch, in seconds as a floating-point
        // number.
        EXPECT_EQ(spring.lastInteraction,
                  std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
                      .count());
        EXPECT_FALSE(anchor->bubbleView().idleRest());
        if (collapsed)
            expectParkedColumn();
        else
            expectInColumn();
    }
}

TEST_F(SpringMotionTest, MovingTheAnchorOfAnArrangedColumnShiftsEveryHomeButNoPanel)
{
    SpringController &spring = formColumn();
    const SpringMemberRef pinned = noteMember({900, 500});
    spring.setMembers({note, pinned, stack});
    spring.pinnedMembers = {pinned};
    spring.fanArrangedOrigin = Point(200, 100);

    // Neither a column that is not arranged nor a zero move changes anything.
    controller().springDock().translateArrangedHomes({16, 16}, {26, 6});
    spring.membersArranged = true;
    controller().springDock().translateArrangedHomes({16, 16}, {16, 16});
    EXPECT_EQ(remembered(note), Point(700, 500));
    EXPECT_EQ(spring.fanArrangedOrigin, Point(200, 100));

    // The anchor moves by (10, -10), and every home that is not pinned moves with it: the note
    // from (700, 500) to (710, 490), the stack from (700, 600) to (710, 590) and the fan bubble
    // from (200, 100) to (210, 90).
    controller().springDock().translateArrangedHomes({16, 16}, {26, 6});
    EXPECT_EQ(remembered(note), Point(710, 490));
    EXPECT_EQ(remembered(stack), Point(710, 590));
    EXPECT_EQ(spring.fanArrangedOrigin, Point(210, 90));
    // A pinned bubble keeps its place of its own; no panel moves.
    EXPECT_EQ(remembered(pinned), Point(900, 500));
    // Only the remembered homes were shifted. Moving the panels to them is a separate step.
    EXPECT_EQ(bubbleOf(note).origin(), Point(700, 500));
    EXPECT_EQ(bubbleOf(stack).origin(), Point(700, 600));
}

TEST_F(SpringMotionTest, ABubbleLeavingTheUnfoldedColumnClosesEveryHole)
{
    SpringController &spring = formColumn();
    const SpringMemberRef last = noteMember();
    spring.setMembers({note, stack, last});
    // Leaves holes at slots 2 and 4 and puts the fan bubble outside the column, so closing only
    // the hole passed in would not be enough.
    bubbleOf(note).setOrigin(slot(1));
    bubbleOf(stack).setOrigin(slot(3));
    bubbleOf(last).setOrigin(slot(5));
    fan->setOrigin({400, 400});
    // The stacks registered above asked for a save of their own.
    controller().persistence.stackPersistWork.cancel();

    // A folded column and one the user moved keep their places.
    for (const auto &[collapsed, userMoved] : {std::pair{true, false}, std::pair{false, true}}) {
        spring.isCollapsed = collapsed;
        spring.columnUserMoved = userMoved;
        controller().springDock().closeBubbleGap(slot(2), controller().springDock().springScreen());
        EXPECT_EQ(bubbleOf(stack).origin(), slot(3));
        EXPECT_EQ(fan->origin(), Point(400, 400));
        EXPECT_FALSE(controller().persistence.stackPersistWork.isPending());
    }

    spring.isCollapsed = false;
    spring.columnUserMoved = false;
    controller().springDock().closeBubbleGap(slot(2), controller().springDock().springScreen());
    EXPECT_EQ(fan->origin(), slot(0));
    EXPECT_EQ(bubbleOf(note).origin(), slot(1));
    EXPECT_EQ(bubbleOf(stack).origin(), slot(2));
    // The last bubble goes from slot 5 to slot 3, two places up, because the hole at slot 4 is
    // closed along with the one at slot 2.
    EXPECT_EQ(bubbleOf(last).origin(), slot(3));
    EXPECT_EQ(remembered(last), slot(3));
    EXPECT_TRUE(controller().persistence.stackPersistWork.isPending());
}

TEST_F(SpringMotionTest, APressOnADockedBubbleSettlesTheSpringAndOnAPinnedOneNot)
{
    SpringController &spring = formColumn();
    spring.pinnedMembers = {stack};
    for (const auto &[pressed, settles] : {std::pair{&note, true}, std::pair{&stack, false}}) {
        // Serves as the probe: settling the Spring clears this flag, so its value after the press
        // tells whether the press settled it.
        spring.revealHidePending = true;
        StackBubbleView &view = bubbleOf(*pressed).bubbleView();
        const QPointF disc(27, 40);
        QMouseEvent press(QEvent::MouseButtonPress, disc, disc, view.mapToGlobal(disc),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        // Checked before the release is sent, so the result belongs to the press alone.
        EXPECT_EQ(spring.revealHidePending, !settles) << (settles ? "docked" : "pinned");
        // Ends the press so that the next pass does not begin with a button held. The buttons
        // argument is empty because Qt leaves the released button out of it.
        QMouseEvent release(QEvent::MouseButtonRelease, disc, disc, view.mapToGlobal(disc),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }
}
