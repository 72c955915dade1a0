/*
 * Runs arrival pulses and the flourish through the real dock on a manual clock: the tests set the
 * Spring's state directly, call the dock and step time to just before and just after a deadline. A
 * pulse takes two calls: queueArrivalPulse() puts a member in arrivalPulseRefs, and
 * scheduleArrivalPulse() works that queue off later through arrivalPulseWork. The flourish shows
 * itself in flourishActive, which stays set until the Spring is left open or has folded back.
 * Whether the pointer is over the Spring depends on screens.pointer, which the tests place by
 * hand.
 */
#include "SpringDockingFixture.h"
#include "TestSupport.h"
#include "stacks/StackController.h"
#include "stacks/spring/dock/SpringDock.h"

#include <gtest/gtest.h>

// Greeting the Spring's arrivals on the real controller: the queued pulse with its retries, and
// the flourish that opens a folded Spring for a moment and folds it back unless the pointer
// stays over it.
class SpringArrivalTest : public SpringDockingFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the value assigned below is the one in force; under
        // Reduced Motion no pulse would even be queued.
        SpringDockingFixture::SetUp();
        reduceMotion = false;
    }

    // A bubble pulsing stands at full alpha; at rest a bubble nobody engages is dimmed.
    bool pulsed(const SpringMemberRef &member) { return bubbleOf(member).bubbleView().alpha() == 1; }
};

TEST_F(SpringArrivalTest, AMemberIsQueuedOnceAndNeverUnderReducedMotionOrTheTour)
{
    const SpringMemberRef member = noteMember();
    const SpringMemberRef outsider = noteMember();
    spring().setMembers({member});

    // Each refusal is tried alone: a flag is put back before the next call, so the empty queue
    // shows that Reduced Motion, the tour and not being a member each suffice.
    reduceMotion = true;
    controller().springDock().queueArrivalPulse(member);
    reduceMotion = false;
    spring().tourPreparationActive = true;
    controller().springDock().queueArrivalPulse(member);
    spring().tourPreparationActive = false;
    controller().springDock().queueArrivalPulse(outsider);
    EXPECT_TRUE(spring().arrivalPulseRefs.isEmpty());

    controller().springDock().queueArrivalPulse(member);
    controller().springDock().queueArrivalPulse(member);
    EXPECT_EQ(spring().arrivalPulseRefs, QList({member}));
}

TEST_F(SpringArrivalTest, AShownBubblePulsesAndAHiddenOneIsTriedOnceMoreThenDropped)
{
    const SpringMemberRef shown = noteMember();
    const SpringMemberRef hidden = noteMember();
    const SpringMemberRef leaving = noteMember();
    spring().setMembers({shown, hidden, leaving});
    for (const SpringMemberRef &member : {shown, hidden, leaving})
        controller().springDock().queueArrivalPulse(member);
    bubbleOf(hidden).orderOut();
    // The bubble has to start dimmed, or an alpha of 1 later on would prove no pulse.
    ASSERT_FALSE(pulsed(shown));
    // One that left the Spring before its pulse came is passed over.
    spring().setMembers({shown, hidden});

    // The first argument is the number of retries left, the second the delay in seconds. The run
    // is due at 0.3 s: at 0.29 s nothing has happened, at 0.31 s the shown bubble has pulsed and
    // the hidden one waits for its single retry.
    controller().springDock().scheduleArrivalPulse(1, 0.3);
    scheduler.advanceSeconds(0.29);
    EXPECT_FALSE(pulsed(shown));
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(pulsed(shown));
    EXPECT_FALSE(pulsed(leaving));
    EXPECT_EQ(spring().arrivalPulseRefs, QList({hidden}));
    EXPECT_TRUE(spring().arrivalPulseWork.isPending());

    // The clock now stands at 0.44 s, past the retry. The bubble was still ordered out, so its ref
    // is dropped.
    scheduler.advanceSeconds(0.13);
    EXPECT_TRUE(spring().arrivalPulseRefs.isEmpty()) << "out of tries";
    EXPECT_FALSE(spring().arrivalPulseWork.isPending());
    bubbleOf(hidden).orderFront();
    // Being back in view does not help the hidden bubble: its ref has left the queue, so a new run
    // finds nothing to pulse.
    controller().springDock().scheduleArrivalPulse(1, 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_FALSE(pulsed(hidden));
}

TEST_F(SpringArrivalTest, AFoldedSpringKeepsItsArrivalsUntilItUnfolds)
{
    const SpringMemberRef member = noteMember();
    spring().setMembers({member});
    spring().isCollapsed = true;
    controller().springDock().queueArrivalPulse(member);
    // Having no retries left does not cost a folded Spring its arrivals: the run leaves the queue
    // as it is, and the same call after unfolding delivers the pulse.
    controller().springDock().scheduleArrivalPulse(0, 0.3);
    scheduler.advanceSeconds(0.31);
    EXPECT_FALSE(pulsed(member));
    EXPECT_EQ(spring().arrivalPulseRefs, QList({member}));

    spring().isCollapsed = false;
    controller().springDock().scheduleArrivalPulse(0, 0.3);
    scheduler.advanceSeconds(0.31);
    EXPECT_TRUE(pulsed(member));
    EXPECT_TRUE(spring().arrivalPulseRefs.isEmpty());
}

TEST_F(SpringArrivalTest, ThePointerIsOverTheSpringWithinTenPointsOfItsShownBubbles)
{
    const SpringMemberRef docked = noteMember({600, 100});
    const SpringMemberRef pinned = noteMember({300, 300});
    spring().setMembers({docked, pinned});
    spring().pinnedMembers = {pinned};
    fan->setOrigin({900, 500});
    fan->setAlpha(1);
    fan->orderFront();
    struct Case
    {
        const char *name;
        Point pointer;
        bool fanIncluded;
        bool over;
    };
    // The anchor's left edge is at x = 16, so x = 6 is exactly 10 pt away and counts, while 5.5 is
    // 10.5 pt away and does not. y grows upward: the docked bubble's top is at 100 + 67.2 = 167.2,
    // and y = 176.7 lies 9.5 pt above it.
    const Case cases[] = {
        {"just within the anchor's reach", {16 - 10, 16 + 30}, false, true},
        {"just beyond it", {16 - 10.5, 16 + 30}, false, false},
        {"above a docked bubble's top", {630, 100 + 67.2 + 9.5}, false, true},
        {"a pinned bubble is not the Spring", {330, 330}, false, false},
        {"the fan bubble only while it leads the column", {930, 530}, false, false},
        {"the fan bubble leading the column", {930, 530}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        screens.pointer = c.pointer;
        spring().includesFan = c.fanIncluded;
        EXPECT_EQ(controller().springDock().isPointerOverSpring(), c.over);
    }
    // This point lies inside the docked bubble and far from the anchor and the fan bubble, so only
    // the docked bubble could have answered for it.
    screens.pointer = {630, 130};
    bubbleOf(docked).orderOut();
    EXPECT_FALSE(controller().springDock().isPointerOverSpring()) << "a bubble ordered out";
}

TEST_F(SpringArrivalTest, AFlourishFoldsBackAfterItsMomentUnlessThePointerStaysOverTheSpring)
{
    // Four column windows unfold in 0.45 s; the Spring then stays open 1.25 s.
    for (int i = 0; i < 4; ++i)
        spring().setMembers(spring().members() + QList({noteMember({600, 100 + 70.0 * i})}));
    // The open moment ends at 0.45 + 1.25 = 1.70 s, between the looks at 1.69 s and 1.71 s. With
    // the pointer over the Spring the flag clears there and no fold follows; with it away the flag
    // stays set through the 0.37 s fold, which ends at 2.07 s, just before the last look at 2.08
    // s.
    for (const bool pointerOver : {true, false}) {
        SCOPED_TRACE(pointerOver ? "the pointer over a bubble" : "the pointer away");
        // The anchor stays where it is while its column unfolds.
        screens.pointer = pointerOver ? Point(40, 40) : Point(1200, 800);
        spring().isCollapsed = true;
        controller().springDock().startCollapsedSpringFlourish();
        EXPECT_TRUE(spring().flourishActive);
        scheduler.advanceSeconds(1.69);
        EXPECT_TRUE(spring().flourishActive);
        scheduler.advanceSeconds(0.02);
        // Folding back takes (4 - 1) × 0.04 + 0.25 s more.
        EXPECT_EQ(spring().flourishActive, !pointerOver);
        scheduler.advanceSeconds(0.37);
        EXPECT_FALSE(spring().flourishActive);
    }
}

TEST_F(SpringArrivalTest, AFlourishStartedAgainLeavesOnlyTheLatestToFoldBack)
{
    // One column window: the Spring unfolds in 0.33 s, stays open 1.25 s, folds in 0.25 s.
    spring().setMembers({noteMember()});
    screens.pointer = {1200, 800};
    spring().isCollapsed = true;
    controller().springDock().startCollapsedSpringFlourish();
    scheduler.advanceSeconds(0.5);
    // The second flourish starts at 0.5 s. The first would have closed at 0.33 + 1.25 = 1.58 s,
    // yet at 1.7 s the flag is still set. The second closes at 2.08 s and has folded by 2.33 s,
    // before the look at 2.4 s.
    controller().springDock().collapseSpring();
    controller().springDock().startCollapsedSpringFlourish();
    scheduler.advanceSeconds(1.2);
    EXPECT_TRUE(spring().flourishActive) << "the first one's end came and went";
    scheduler.advanceSeconds(0.7);
    EXPECT_FALSE(spring().flourishActive);

    // Nothing starts in an unfolded Spring or while the tour prepares it.
    spring().isCollapsed = false;
    controller().springDock().startCollapsedSpringFlourish();
    EXPECT_FALSE(spring().flourishActive);
    spring().isCollapsed = true;
    spring().tourPreparationActive = true;
    controller().springDock().startCollapsedSpringFlourish();
    EXPECT_FALSE(spring().flourishActive);
}
