#include "FakePressMonitor.h"
#include "StackFanBubbleFixture.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/popovers/BubbleTooltipController.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"

#include <gtest/gtest.h>
#include <memory>

// The Spring's reveal poll on the real controller over two displays side by side, L (main,
// 1440 by 900) and R (1920 by 1080): the pills' glow, intent in a trigger revealing the Spring,
// a revealed Spring taken to the other display, the pill press and the tour's wait. Each display
// has a spot at its left edge with a pill; L also has a spot at its right edge, without a pill.
// The pointer is lent, the poll runs on the manual clock, Reduce Motion is on.
class SpringRevealPollTest : public StackFanBubbleFixture
{
protected:
    using Phase = SpringRevealPresentationState::Phase;

    static inline const ScreenInfo leftDisplay{
        {0, 0, 1440, 900}, {0, 0, 1440, 900}, QStringLiteral("L")};
    static inline const ScreenInfo rightDisplay{
        {1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, QStringLiteral("R")};
    static constexpr Point farAway{700, 500};

    // A zone 5 by 34 points at x, inside a trigger 20 points wide along the display's edge.
    static SpringRevealSpot edgeSpot(const ScreenInfo &screen, double zoneX, double triggerX,
                                     Point corner)
    {
        return {corner, Rect(zoneX, 300, 5, 34), Rect(triggerX, 280, 20, 74), screen.frame};
    }

    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        screens = ScreenLayout{{leftDisplay, rightDisplay}, 0, farAway};
        launchWithFanBubble();
        setFlightsReduceMotion([] { return true; });

        anchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        SpringController &spring = controller().springState();
        spring.panel = anchor;
        spring.setMembers({noteMember({700, 500}), noteMember({700, 600})});
        spring.revealSpots = {edgeSpot(leftDisplay, 0, 0, {10, 10}),
                              edgeSpot(rightDisplay, 1440, 1440, {1450, 10}),
                              edgeSpot(leftDisplay, 1435, 1420, {1376.8, 10})};
        for (int i = 0; i < 2; ++i) {
            pills.push_back(
                std::make_unique<SpringRevealHintPanel>(scheduler, VirtualDesktops::system()));
            spring.revealHintPanels.append(pills.back().get());
        }
        behindThePill();
        controller().springReveal().startSpringRevealMonitoring();
    }

    void TearDown() override
    {
        controller().springReveal().stopSpringRevealMonitoring();
        BubbleTooltipController::shared().hide();
        delete anchor.data();
        pills.clear();
        StackFanBubbleFixture::TearDown();
    }

    SpringController &spring() { return controller().springState(); }
    const SpringRevealSpot &spot(int index) { return spring().revealSpots.at(index); }
    SpringRevealHintView &pillView(int index) { return pills.at(index)->hintView(); }
    static Point centreOf(const Rect &rect) { return {rect.midX(), rect.midY()}; }

    // Folded and unseen at L's left corner, waiting for the pointer.
    void behindThePill()
    {
        SpringController &state = spring();
        state.revealOnHover = true;
        state.isCollapsed = true;
        state.isRevealedByHover = false;
        state.revealPresentation = {Phase::Pill, 1};
        state.revealCornerOrigin = spot(0).corner;
        anchor->setOrigin(spot(0).corner);
        anchor->setAlpha(0);
        anchor->setIgnoresMouseEvents(true);
    }

    // Out and unfolded at L's left corner because of the pointer, the pointer resting on it.
    void revealedOnTheLeft()
    {
        SpringController &state = spring();
        state.isRevealedByHover = true;
        state.revealPresentation = {Phase::Spring, 2};
        anchor->setAlpha(1);
        anchor->setIgnoresMouseEvents(false);
        anchor->orderFront();
        controller().springDock().expandSpring();
        ASSERT_FALSE(state.isCollapsed);
        pointAt(centreOf(anchor->frame()));
    }

    bool unfolded() { return !spring().isCollapsed; }
    void pointAt(Point point) { screens.pointer = point; }
    // Lets `count` poll intervals pass; near a pill each runs the tick once.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            scheduler.advanceSeconds(0.03);
    }

    QPointer<FanBubblePanel> anchor;
    std::vector<std::unique_ptr<SpringRevealHintPanel>> pills;
};

TEST_F(SpringRevealPollTest, ThePillsGlowByThePointersDistanceToTheirZones)
{
    // L's zone spans x 0 to 5 and y 300 to 334.
    const struct
    {
        const char *name;
        Point pointer;
        double leftGlow;
    } cases[] = {
        {"inside the zone", {2, 317}, 1},
        {"130 points away", {135, 317}, 0.5},
        {"130 points away diagonally", {5 + 78, 334 + 104}, 0.5},
        {"260 points away", {265, 317}, 0},
        {"further", {600, 317}, 0},
    };
    // Resting inside the zone would reveal the Spring.
    spring().revealSuppressReopen = true;
    for (const auto &[name, pointer, leftGlow] : cases) {
        SCOPED_TRACE(name);
        pointAt(pointer);
        // Far from every pill the poll slows to 0.1 s.
        ticks(4);
        EXPECT_NEAR(pillView(0).glow(), leftGlow, 1e-9);
        EXPECT_NEAR(pillView(0).drawnGlow(), leftGlow, 1e-9);
        EXPECT_EQ(pillView(1).glow(), 0);
        // The pill stands in its zone.
        EXPECT_TRUE(pills.at(0)->frame().contains(centreOf(spot(0).zone)));
    }
    EXPECT_FALSE(unfolded());
}

TEST_F(SpringRevealPollTest, AFarPointerSlowsThePollUnlessTheSpringIsRevealed)
{
    const Point glowsHalf{135, 317};
    pointAt(farAway);
    ticks(1);
    // The next tick comes 0.1 s after the far one.
    pointAt(glowsHalf);
    ticks(3);
    EXPECT_EQ(pillView(0).glow(), 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_NEAR(pillView(0).glow(), 0.5, 1e-9);
    // Near a pill it polls every 0.03 s again.
    pointAt({265, 317});
    ticks(1);
    EXPECT_EQ(pillView(0).glow(), 0);

    // Revealed, it keeps polling every 0.03 s wherever the pointer is.
    revealedOnTheLeft();
    pointAt(farAway);
    ticks(4);
    pointAt(glowsHalf);
    ticks(1);
    EXPECT_NEAR(pillView(0).glow(), 0.5, 1e-9);
}

// As above, with the desktop telling of the pointer's motion.
class SpringRevealMotionPollTest : public SpringRevealPollTest
{
protected:
    void SetUp() override
    {
        moves.available = false;
        moves.tellsPointerActivity = true;
        pressMonitor = &moves;
        SpringRevealPollTest::SetUp();
    }

    FakePressMonitor moves;
};

TEST_F(SpringRevealMotionPollTest, AFarPointerIsNotPolledUntilItMovesOrHalfASecondPasses)
{
    const Point glowsHalf{135, 317};
    pointAt(farAway);
    ticks(1);
    EXPECT_EQ(moves.activityUsers, 1);
    // Warped near a pill, the pointer tells of no motion: the wait's end brings the next tick.
    pointAt(glowsHalf);
    scheduler.advanceSeconds(0.52);
    EXPECT_EQ(pillView(0).glow(), 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_NEAR(pillView(0).glow(), 0.5, 1e-9);
    EXPECT_EQ(moves.activityUsers, 0);

    // Far again, a move brings the next tick one poll interval later.
    pointAt(farAway);
    ticks(1);
    EXPECT_EQ(moves.activityUsers, 1);
    pointAt(glowsHalf);
    moves.movePointer();
    EXPECT_EQ(moves.activityUsers, 0);
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(pillView(0).glow(), 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_NEAR(pillView(0).glow(), 0.5, 1e-9);

    // Stopped while it waits, the poll stops listening.
    pointAt(farAway);
    ticks(1);
    ASSERT_EQ(moves.activityUsers, 1);
    controller().springReveal().stopSpringRevealMonitoring();
    EXPECT_EQ(moves.activityUsers, 0);
    EXPECT_FALSE(spring().revealPoll.isPending());
}

TEST_F(SpringRevealPollTest, AFastSweepDoesNotRevealButAPointerRestingInATriggerDoes)
{
    const Rect trigger = spot(0).trigger;
    // 33 points a tick up and down the trigger: 1100 points a second, inside for 0.18 s.
    for (int i = 0; i < 6; ++i) {
        pointAt({trigger.midX(), trigger.minY() + (i % 2 ? 35 : 2)});
        ticks(1);
    }
    pointAt(farAway);
    ticks(1);
    EXPECT_FALSE(unfolded());

    // Coming to rest in the trigger: out within 0.22 s, unfolded at L's corner.
    pointAt(centreOf(trigger));
    ticks(7);
    EXPECT_TRUE(unfolded());
    EXPECT_EQ(spring().revealCornerOrigin, spot(0).corner);
    EXPECT_FALSE(spring().revealSuppressReopen);
}

TEST_F(SpringRevealPollTest, AfterAReturnWithThePointerInATriggerItReopensOnlyOnceThePointerLeft)
{
    spring().revealSuppressReopen = true;
    pointAt(centreOf(spot(0).trigger));
    ticks(20);
    EXPECT_FALSE(unfolded());
    EXPECT_TRUE(spring().revealSuppressReopen);

    pointAt({135, 317});
    ticks(1);
    EXPECT_FALSE(spring().revealSuppressReopen);
    EXPECT_TRUE(spring().revealIntentGate.isEmpty());
    pointAt(centreOf(spot(0).trigger));
    ticks(8);
    EXPECT_TRUE(unfolded());
}

TEST_F(SpringRevealPollTest, RevealingAtASpotKeepsTheCornerOnItsDisplayOrTakesTheSpotsOwn)
{
    const struct
    {
        const char *name;
        int spot;
        bool movesCorner;
    } cases[] = {
        {"the other edge of L", 2, false},
        {"R", 1, true},
    };
    for (const auto &[name, index, movesCorner] : cases) {
        SCOPED_TRACE(name);
        behindThePill();
        SpringController &state = spring();
        state.membersArranged = true;
        state.columnUserMoved = true;
        state.arrangedHomesTemporarilyTranslated = true;
        state.fanArrangedOrigin = Point{40, 40};
        state.revealSuppressReopen = true;

        controller().springReveal().revealSpringAtSpot(spot(index));
        EXPECT_TRUE(unfolded());
        EXPECT_FALSE(state.revealSuppressReopen);
        EXPECT_EQ(state.revealCornerOrigin, movesCorner ? spot(index).corner : spot(0).corner);
        EXPECT_EQ(state.membersArranged, !movesCorner);
        EXPECT_EQ(state.columnUserMoved, !movesCorner);
        EXPECT_EQ(state.arrangedHomesTemporarilyTranslated, !movesCorner);
        EXPECT_EQ(state.fanArrangedOrigin.has_value(), !movesCorner);
        controller().springDock().collapseSpring();
    }

    // With the mode off nothing reveals.
    behindThePill();
    spring().revealOnHover = false;
    controller().springReveal().revealSpringAtSpot(spot(1));
    EXPECT_FALSE(unfolded());
}

TEST_F(SpringRevealPollTest, RestingAtAnotherDisplaysTriggerTakesTheRevealedSpringThere)
{
    revealedOnTheLeft();
    SpringController &state = spring();
    const quint64 hideGeneration = state.revealHideGeneration;
    state.revealHidePending = true;

    // Another trigger on L itself changes nothing.
    pointAt(centreOf(spot(2).trigger));
    ticks(12);
    EXPECT_EQ(anchor->origin(), spot(0).corner);
    EXPECT_EQ(state.revealHideGeneration, hideGeneration);

    pointAt(centreOf(spot(1).trigger));
    ticks(8);
    EXPECT_EQ(anchor->origin(), spot(1).corner);
    EXPECT_EQ(state.revealCornerOrigin, spot(1).corner);
    EXPECT_EQ(controller().springReveal().activeSpringRevealScreenFrame(), rightDisplay.frame);
    EXPECT_TRUE(unfolded());
    EXPECT_FALSE(state.revealHidePending);
    EXPECT_GT(state.revealHideGeneration, hideGeneration);

    // The column unfolds on R with its anchor.
    for (const SpringColumnPanel &panel : controller().springDock().springColumnPanels()) {
        SCOPED_TRACE(panel.frame().minX());
        EXPECT_TRUE(rightDisplay.frame.contains(centreOf(panel.frame())));
    }

    // Resting on, it stays there.
    ticks(20);
    EXPECT_EQ(anchor->origin(), spot(1).corner);
    EXPECT_TRUE(unfolded());
}

TEST_F(SpringRevealPollTest, ARevealedSpringLeftFoldedGoesBackBehindItsPillOnce)
{
    revealedOnTheLeft();
    // The return waits as long as a fold takes, so the ticks meanwhile find it pending.
    setFlightsReduceMotion([] { return false; });
    SpringController &state = spring();
    // Folded without handing the edge to its pill.
    state.isCollapsed = true;
    ticks(1);
    ASSERT_TRUE(state.revealHidePending);
    const quint64 hideGeneration = state.revealHideGeneration;
    ticks(3);
    EXPECT_EQ(state.revealHideGeneration, hideGeneration);

    scheduler.advanceSeconds(2);
    EXPECT_FALSE(state.isRevealedByHover);
    EXPECT_FALSE(state.revealHidePending);
    // The pointer rests where the anchor was, in no trigger: reopening is not held back.
    EXPECT_FALSE(state.revealSuppressReopen);
}

TEST_F(SpringRevealPollTest, AMoveToASpotWhoseDisplayHasGoneOrToItsOwnDisplayDoesNothing)
{
    revealedOnTheLeft();
    SpringRevealSpot gone = spot(1);
    gone.screenFrame = Rect(1440, 0, 1280, 800);
    const quint64 hideGeneration = spring().revealHideGeneration;
    for (const SpringRevealSpot &target : {gone, spot(2)}) {
        controller().springReveal().moveRevealedSpring(target);
        EXPECT_EQ(anchor->origin(), spot(0).corner);
        EXPECT_EQ(anchor->alpha(), 1);
        EXPECT_TRUE(unfolded());
        EXPECT_EQ(spring().revealHideGeneration, hideGeneration);
    }
}

TEST_F(SpringRevealPollTest, APressedPillRevealsAtItsSpotAndAPillWithoutOneDoesNothing)
{
    controller().springReveal().revealSpringFromPill(*pills.at(1));
    EXPECT_TRUE(unfolded());
    EXPECT_EQ(spring().revealCornerOrigin, spot(1).corner);

    controller().springDock().collapseSpring();
    behindThePill();
    SpringRevealHintPanel unlisted(scheduler, VirtualDesktops::system());
    controller().springReveal().revealSpringFromPill(unlisted);
    EXPECT_FALSE(unfolded());
    // Lists out of step: the second pill has no spot.
    spring().revealSpots.resize(1);
    controller().springReveal().revealSpringFromPill(*pills.at(1));
    EXPECT_FALSE(unfolded());
}

TEST_F(SpringRevealPollTest, ThePollStopsWithTheModeOrTheLastMember)
{
    SpringController &state = spring();
    EXPECT_TRUE(state.revealPoll.isPending());
    EXPECT_TRUE(bool(state.revealScreenObserver));
    state.revealOnHover = false;
    ticks(1);
    EXPECT_FALSE(state.revealPoll.isPending());
    EXPECT_FALSE(bool(state.revealScreenObserver));

    state.revealOnHover = true;
    controller().springReveal().startSpringRevealMonitoring();
    // Members whose notes and bubbles are gone: the Spring dissolves and the poll ends.
    state.setMembers({SpringMemberRef::note(QUuid::createUuid())});
    ticks(1);
    EXPECT_FALSE(state.exists());
    EXPECT_FALSE(state.revealPoll.isPending());
}

TEST_F(SpringRevealPollTest, TheToursWaitEndsWhenThePillHasTheEdgeOrItsAttemptsRunOut)
{
    int completions = 0;
    const auto complete = [&completions] { ++completions; };
    SpringController &state = spring();

    controller().springReveal().waitForSpringPillHandOff(50, complete);
    EXPECT_EQ(completions, 1);

    state.revealPresentation.phase = Phase::HandingOffToPill;
    controller().springReveal().waitForSpringPillHandOff(50, complete);
    ticks(10);
    EXPECT_EQ(completions, 1);
    state.revealPresentation.phase = Phase::Pill;
    ticks(1);
    EXPECT_EQ(completions, 2);

    // Still out after every attempt: the tour goes on anyway, once.
    state.revealPresentation.phase = Phase::HandingOffToPill;
    controller().springReveal().waitForSpringPillHandOff(3, complete);
    ticks(2);
    EXPECT_EQ(completions, 2);
    ticks(1);
    EXPECT_EQ(completions, 3);
    ticks(10);
    EXPECT_EQ(completions, 3);
}
