#include "FanRevealFixture.h"
#include "model/fan/FanRevealPointer.h"
#include "model/stacks/EdgeRevealPointer.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "windows/services/SpringServices.h"

#include <QtGui/QColor>

// The pointer poll of the fan edge reveal: revealing with intent, keeping and hiding the
// revealed bubble, moving it between displays, and the fades with their generations.
class FanRevealTickTest : public FanRevealFixture
{
protected:
    // Within 260 points of L's pill, outside its trigger: the poll runs every 0.03 s.
    static constexpr Point nearLeftPill{1300, 25};

    // Parked on L's right with the pointer near its pill; each advance of 0.03 s from here
    // runs exactly one tick.
    FanBubblePanel &parkNearThePill()
    {
        pointAt(nearLeftPill);
        return parkOnTheRight();
    }

    // Revealed on L at once, the pointer resting on the bubble.
    FanBubblePanel &revealedOnTheLeft()
    {
        FanBubblePanel &lent = parkNearThePill();
        reduceMotion = true;
        controller().springReveal().setFanRevealedByHover(true);
        reduceMotion = false;
        pointAt(centreOf(lent.frame()));
        return lent;
    }

    Point leftTrigger() { return centreOf(spot(0).trigger); }
    Point rightTrigger() { return centreOf(spot(1).trigger); }
    bool shown() { return revealed() && phase() == RevealPhase::Spring; }

    // Holds the pointer at each of `path` in turn for one tick apiece, looping, for `seconds`.
    void followFor(double seconds, const QList<Point> &path)
    {
        const int count = int(seconds / 0.03 + 0.5);
        for (int i = 0; i < count; ++i) {
            pointAt(path.at(i % path.size()));
            ticks(1);
        }
    }
};

TEST_F(FanRevealTickTest, APointerRestingInATriggerRevealsOnTheThirdTickAfterEntering)
{
    FanBubblePanel &lent = parkNearThePill();
    pointAt(leftTrigger());
    ticks(3);
    EXPECT_FALSE(revealed());
    // Leaving starts the intent over.
    pointAt(nearLeftPill);
    ticks(1);
    pointAt(leftTrigger());
    ticks(3);
    EXPECT_FALSE(revealed());
    ticks(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(lent.origin(), spot(0).corner);
    EXPECT_FALSE(lent.ignoresMouseEvents());
    EXPECT_TRUE(lent.isOrderedIn());
    // The corner was already on L: nothing is stored.
    EXPECT_TRUE(storedOrigins.isEmpty());
    EXPECT_FALSE(store->preferences().fanBubbleOriginX);
}

TEST_F(FanRevealTickTest, AFastCrossingRevealsOnlyOnceItHasStayedInsideForItsDwell)
{
    parkNearThePill();
    const Rect trigger = spot(0).trigger;
    // 33 points a tick up and down the trigger: 1100 points a second.
    const QList<Point> sweep{{trigger.midX(), trigger.minY() + 2},
                             {trigger.midX(), trigger.minY() + 35}};
    followFor(0.21, sweep);
    EXPECT_FALSE(revealed());
    followFor(0.06, sweep);
    EXPECT_TRUE(shown());
}

TEST_F(FanRevealTickTest, TheRevealedBubbleStaysWhileThePointerEngagesItAndHidesAfterward)
{
    struct Case
    {
        const char *name;
        std::function<QList<Point>(const FanBubblePanel &)> path;
    };
    const QList<Case> engaging{
        {"within 36 points",
         [](const FanBubblePanel &p) {
             return QList<Point>{{p.frame().maxX() + 35, p.frame().midY()}};
         }},
        {"closing in by 3 points a tick",
         [](const FanBubblePanel &p) {
             QList<Point> path;
             for (int i = 0; i < 40; ++i)
                 path.append({p.frame().minX() - 400 + 3 * i, p.frame().midY()});
             return path;
         }},
    };
    for (const Case &engaged : engaging) {
        SCOPED_TRACE(engaged.name);
        FanBubblePanel &lent = revealedOnTheLeft();
        followFor(1.2, engaged.path(lent));
        EXPECT_TRUE(shown());

        pointAt(farAway);
        ticks(14);
        EXPECT_TRUE(shown());
        ticks(2);
        EXPECT_FALSE(revealed());
        EXPECT_TRUE(lent.ignoresMouseEvents());
        springServices().resetFanReveal();
    }

    // Less than two points a tick is no approach.
    FanBubblePanel &lent = revealedOnTheLeft();
    QList<Point> creeping;
    for (int i = 0; i < 40; ++i)
        creeping.append({lent.frame().minX() - 400 + 1.5 * i, lent.frame().midY()});
    followFor(0.48, creeping);
    EXPECT_FALSE(revealed());
}

TEST_F(FanRevealTickTest, AnyTriggerKeepsTheRevealedBubble)
{
    // Away from its corner, as a drag may leave it: only L's pill is near the pointer.
    FanBubblePanel &lent = revealedOnTheLeft();
    lent.setOrigin({700, 400});
    pointAt(leftTrigger());
    ASSERT_GT(EdgeRevealPointer::distance(leftTrigger(), lent.frame()),
              FanRevealPointer::engageMargin);
    ticks(40);
    EXPECT_TRUE(shown());
    EXPECT_EQ(lent.origin(), Point(700, 400));
    pointAt({3000, 900});
    ticks(16);
    EXPECT_FALSE(revealed());
}

TEST_F(FanRevealTickTest, TheBubblesTooltipKeepsItRevealed)
{
    // On L's left, within the offscreen platform's screen, where the tooltip can show.
    pointAt({200, 25});
    FanBubblePanel &lent = shownAt({300, 300});
    controller().springReveal().enableFanReveal();
    reduceMotion = true;
    controller().springReveal().setFanRevealedByHover(true);
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    tooltip.show(QStringLiteral("Open Fan"), &lent.bubbleView(), QRectF(7, 7, 53.2, 53.2),
                 Qt::black, Qt::white);
    ASSERT_TRUE(tooltip.panel() && tooltip.panel()->isVisible());
    const Rect tip = ScreenSpace::fromQt(QRectF(tooltip.panel()->geometry()));
    // In the tooltip's slop, beyond the bubble's reach.
    const Point beside{tip.maxX() + 13, tip.maxY() + 9};
    ASSERT_GT(EdgeRevealPointer::distance(beside, lent.frame()), FanRevealPointer::engageMargin);

    pointAt(beside);
    ticks(30);
    EXPECT_TRUE(shown());
    tooltip.hide();
    ticks(16);
    EXPECT_FALSE(revealed());
}

TEST_F(FanRevealTickTest, AnOpenBubbleMenuKeepsTheRevealedBubble)
{
    revealedOnTheLeft();
    controller().bubbles.bubbleMenuTracking = true;
    pointAt(farAway);
    ticks(40);
    EXPECT_TRUE(shown());

    controller().bubbles.bubbleMenuTracking = false;
    ticks(14);
    EXPECT_TRUE(shown());
    ticks(2);
    EXPECT_FALSE(revealed());
}

TEST_F(FanRevealTickTest, IntentAtAnotherDisplaysPillMovesTheRevealedBubbleAndStoresItsCorner)
{
    FanBubblePanel &lent = revealedOnTheLeft();
    const quint64 before = generation();
    pointAt(rightTrigger());
    ticks(3);
    EXPECT_EQ(lent.origin(), spot(0).corner);
    EXPECT_TRUE(shown());
    ticks(1);
    EXPECT_EQ(lent.origin(), spot(1).corner);
    EXPECT_EQ(controller().spring.fanRevealCornerOrigin, spot(1).corner);
    EXPECT_TRUE(shown());
    EXPECT_EQ(generation(), before);
    EXPECT_EQ(lent.alpha(), 1);
    // Both coordinates in one change.
    EXPECT_EQ(storedOrigins, QList<std::optional<Point>>{spot(1).corner});

    // Resting on, it stays there, stored once.
    ticks(20);
    EXPECT_EQ(storedOrigins.size(), 1);
    EXPECT_TRUE(shown());
}

TEST_F(FanRevealTickTest, RevealingAtAnotherDisplaysPillTakesTheCornerThere)
{
    FanBubblePanel &lent = parkNearThePill();
    controller().springReveal().revealFanAtSpot(spot(1));
    EXPECT_EQ(lent.origin(), spot(1).corner);
    EXPECT_EQ(storedOrigins, QList<std::optional<Point>>{spot(1).corner});
    EXPECT_TRUE(shown());

    // Moving to the display it is already on changes nothing.
    controller().springReveal().moveRevealedFanToSpot(spot(1));
    EXPECT_EQ(storedOrigins.size(), 1);
}

TEST_F(FanRevealTickTest, AFarPointerSlowsThePollAndANearOneSpeedsItUp)
{
    parkNearThePill();
    pointAt(farAway);
    ticks(1);
    // The next tick comes 0.1 s after the far one.
    pointAt(leftTrigger());
    ticks(3);
    EXPECT_TRUE(controller().spring.fanRevealIntentGate.isEmpty());
    scheduler.advanceSeconds(0.01);
    EXPECT_FALSE(controller().spring.fanRevealIntentGate.isEmpty());
    // Near the pill it polls every 0.03 s again.
    ticks(3);
    EXPECT_TRUE(shown());
}

TEST_F(FanRevealTickTest, TheTickStopsWithoutTheBubbleAndClearsTheRevealForASpring)
{
    delete &parkNearThePill();
    ticks(1);
    EXPECT_FALSE(controller().spring.fanRevealTimer.isPending());
    EXPECT_TRUE(controller().spring.fanRevealOnHover);

    showFanBubble();
    ASSERT_TRUE(fan);
    controller().springReveal().startFanRevealMonitoring();
    formSpring();
    ticks(1);
    EXPECT_FALSE(controller().spring.fanRevealTimer.isPending());
    EXPECT_FALSE(controller().spring.fanRevealOnHover);
    EXPECT_EQ(phase(), RevealPhase::Inactive);
}

TEST_F(FanRevealTickTest, RevealAndHideFadeAndAStaleHideEndsNothing)
{
    FanBubblePanel &lent = parkNearThePill();
    controller().springReveal().setFanRevealedByHover(true);
    EXPECT_EQ(lent.alpha(), 0);
    ASSERT_TRUE(processEventsUntil([&] { return lent.alpha() == 1; }));

    controller().springReveal().setFanRevealedByHover(false);
    const quint64 hiding = generation();
    EXPECT_EQ(phase(), RevealPhase::HandingOffToPill);
    ASSERT_TRUE(processEventsUntil([&] { return phase() == RevealPhase::Pill; }));
    EXPECT_EQ(lent.alpha(), 0);
    EXPECT_EQ(generation(), hiding);

    // A reveal while the hide still fades: the hide's end finds the generation moved on.
    controller().springReveal().setFanRevealedByHover(true);
    controller().springReveal().setFanRevealedByHover(false);
    const quint64 staleHide = generation();
    controller().springReveal().setFanRevealedByHover(true);
    controller().springReveal().finishFanHandOffToPill(staleHide);
    EXPECT_EQ(phase(), RevealPhase::Spring);
    ASSERT_TRUE(processEventsUntil([&] { return lent.alpha() == 1; }));
    EXPECT_TRUE(shown());
}

TEST_F(FanRevealTickTest, ReduceMotionSetsTheAlphasAtOnceAndThePillsReturnAtTheHide)
{
    reduceMotion = true;
    FanBubblePanel &lent = parkNearThePill();
    controller().springReveal().setFanRevealedByHover(true);
    EXPECT_EQ(lent.alpha(), 1);
    controller().springReveal().setFanRevealedByHover(false);
    EXPECT_EQ(lent.alpha(), 0);
    EXPECT_EQ(phase(), RevealPhase::Pill);
}
