/*
 * Drives the reveal through two doors, the controller's springReveal() for direct calls and
 * springServices() for preference and corner changes, then checks two places that must agree: the
 * bubble's panel (origin, alpha, mouse handling) and the registry in controller().spring (corner,
 * spots, phase, poll, observer). Most cases first park a panel, because enabling needs one and is
 * refused while a Spring is formed. Displays come from the fixture's replaceable list and time
 * from its scheduler, so a change takes effect only once it is announced or its queued work is
 * run.
 */
#include "FanRevealFixture.h"
#include "model/fan/FanRevealSpots.h"
#include "stacks/StackController.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

// The tolerance absorbs rounding: a corner such as 1376.8 has no exact binary form, so a computed
// one may differ in its last bits.
void expectPoint(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

} // namespace

// Switching the fan edge reveal on and off, and following the corner preference and the
// displays.
class FanRevealTest : public FanRevealFixture
{
protected:
    // An empty list stands for both fixture displays. The expectation comes from fanRevealSpots
    // itself, so comparing with it pins which displays and which side are used, not the geometry
    // of a spot. Each display is paired with 1 and the Standard pill size; the registry matches
    // only while it is built from the same values.
    QList<SpringRevealSpot> expectedSpots(bool leftSide, QList<ScreenInfo> displays = {})
    {
        QList<FanRevealDisplay> scaled;
        for (const ScreenInfo &display :
             displays.isEmpty() ? QList<ScreenInfo>{leftDisplay, rightDisplay} : displays)
            scaled.append({display, 1});
        return fanRevealSpots(scaled, leftSide, RevealPillSize::Standard);
    }

    // The fully shown state at an origin the caller already knows. The comparison is exact because
    // nothing should have recomputed that origin.
    void expectUntouched(const FanBubblePanel &lent, Point origin)
    {
        EXPECT_EQ(lent.origin(), origin);
        EXPECT_EQ(lent.alpha(), 1);
        EXPECT_FALSE(lent.ignoresMouseEvents());
        EXPECT_TRUE(lent.isOrderedIn());
    }

    // Looks at the registry alone, since switching off and resetting leave the panel in different
    // states; callers check the panel themselves. The stored corner is not covered here either.
    void expectNoReveal()
    {
        const StackSpringRegistry &reveal = controller().spring;
        EXPECT_FALSE(reveal.fanRevealOnHover);
        EXPECT_FALSE(reveal.fanRevealedByHover);
        EXPECT_EQ(phase(), RevealPhase::Inactive);
        EXPECT_FALSE(reveal.fanRevealTimer.isPending());
        EXPECT_FALSE(reveal.fanRevealScreenObserver);
        EXPECT_TRUE(reveal.fanRevealSpots.isEmpty());
        EXPECT_TRUE(reveal.fanRevealHintPanels.isEmpty());
    }
};

// Nothing is arranged: the fixture's set-up has already launched with the preference on, and the
// test only reads the outcome.
TEST_F(FanRevealTest, TheLaunchWithTheSpringOnParksTheBubbleUnseenAtItsCorner)
{
    ASSERT_TRUE(fan);
    EXPECT_TRUE(springServices().isFanParkedForReveal());
    expectPoint(panel().origin(), {10, 10});
    EXPECT_TRUE(panel().ignoresMouseEvents());
    // The show's fade-in does not bring the parked bubble back.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(panel().alpha(), 0);
    EXPECT_EQ(phase(), RevealPhase::Pill);
}

TEST_F(FanRevealTest, EnablingNeedsTheBubblesPanelAndNoSpring)
{
    delete fan.data();
    // The launch left a reveal running; without this reset, expectNoReveal would see its leftovers
    // instead of the refused enabling.
    springServices().resetFanReveal();
    controller().springReveal().enableFanReveal();
    expectNoReveal();

    FanBubblePanel &lent = shownAt({1000, 300});
    formSpring();
    controller().springReveal().enableFanReveal();
    // The preference is still on, so this sync would park the bubble if no Spring were formed.
    // Both ways of switching on must refuse.
    springServices().syncFanRevealWithPreferences();
    expectNoReveal();
    expectUntouched(lent, {1000, 300});
}

TEST_F(FanRevealTest, EnablingParksTheBubbleHiddenAtItsCornerWithASpotOnEveryDisplay)
{
    FanBubblePanel &lent = parkOnTheRight();
    const StackSpringRegistry &reveal = controller().spring;

    // The corner lies 63.2 points in from the right edge of the usable area: 1440 - 63.2 = 1376.8.
    expectPoint(lent.origin(), {1376.8, 10});
    EXPECT_EQ(reveal.fanRevealCornerOrigin, lent.origin());
    EXPECT_EQ(lent.alpha(), 0);
    EXPECT_TRUE(lent.ignoresMouseEvents());
    EXPECT_TRUE(reveal.fanRevealOnHover);
    EXPECT_FALSE(reveal.fanRevealedByHover);
    EXPECT_EQ(phase(), RevealPhase::Pill);
    // R takes the right side too, although nothing stands on it.
    EXPECT_EQ(reveal.fanRevealSpots, expectedSpots(false));
    EXPECT_EQ(controller().springReveal().fanRevealCurrentScreenFrame(), leftDisplay.frame);

    // A second start leaves one poll and one display observer.
    const ScheduledWork firstTimer = reveal.fanRevealTimer;
    // Both handles are copied before the second start, because `reveal` is a reference and shows
    // the replacements afterwards.
    const QMetaObject::Connection firstObserver = reveal.fanRevealScreenObserver;
    controller().springReveal().enableFanReveal();
    EXPECT_FALSE(firstTimer.isPending());
    // Disconnecting a connection that is already broken returns false, so this proves the first
    // observer was removed and not merely forgotten.
    EXPECT_FALSE(QObject::disconnect(firstObserver));
    EXPECT_TRUE(reveal.fanRevealTimer.isPending());
    EXPECT_TRUE(reveal.fanRevealScreenObserver);
}

TEST_F(FanRevealTest, TheBubbleOnTheLeftHalfParksInTheLeftCornerBesideTheDock)
{
    // A 70-point Dock along L's bottom: the corner still stands 10 points above the frame.
    screens.screens = {{leftDisplay.frame, {0, 70, 1440, 805}, QStringLiteral("L")}, rightDisplay};
    // At x 300 the bubble stands left of L's middle, 720, which selects the left corner.
    FanBubblePanel &lent = shownAt({300, 300});
    controller().springReveal().enableFanReveal();

    expectPoint(lent.origin(), {10, 10});
    EXPECT_EQ(controller().spring.fanRevealSpots, expectedSpots(true, screens.screens));
}

TEST_F(FanRevealTest, ThePreferenceSwitchesTheRevealAndOffBringsTheBubbleBack)
{
    FanBubblePanel &lent = shownAt({1000, 300});
    springServices().syncFanRevealWithPreferences();
    ASSERT_TRUE(springServices().isFanParkedForReveal());
    // Taken after parking: switching off must leave the bubble here, not return it to {1000, 300}.
    const Point corner = lent.origin();

    AppPreferences preferences = store->preferences();
    preferences.springEnabled = false;
    store->setPreferences(preferences);
    springServices().syncFanRevealWithPreferences();
    expectNoReveal();
    // Where it waited, shown and taking clicks again.
    expectUntouched(lent, corner);
}

TEST_F(FanRevealTest, ResettingClearsTheRevealButLeavesThePanelAsItIs)
{
    // With reduced motion the reveal sets alpha to 1 at once, so the panel can be checked without
    // waiting for a fade.
    reduceMotion = true;
    FanBubblePanel &lent = parkOnTheRight();
    controller().springReveal().setFanRevealedByHover(true);
    // Off its corner, so a reset that moved the panel back would show.
    lent.setOrigin({500, 400});

    springServices().resetFanReveal();
    expectNoReveal();
    EXPECT_EQ(controller().spring.fanRevealCornerOrigin, Point());
    expectUntouched(lent, {500, 400});

    // Hidden and passing clicks through, it stays so.
    controller().springReveal().enableFanReveal();
    springServices().resetFanReveal();
    EXPECT_EQ(lent.alpha(), 0);
    EXPECT_TRUE(lent.ignoresMouseEvents());
}

TEST_F(FanRevealTest, ACornerChangeMovesTheBubbleOnlyWhenTheCornerMovesBeyondAPoint)
{
    // The tolerance is judged per axis and includes its limit: 0.9 across and exactly 1 up count
    // as the same corner, although the straight distance is about 1.35.
    FanBubblePanel &lent = parkOnTheRight();
    // The user set it down a little off the corner.
    const Point nearCorner{lent.origin().x - 0.9, lent.origin().y + 1};
    lent.setOrigin(nearCorner);
    springServices().fanRevealCornerMoved(nearCorner);
    // Read after the move was reported, so only the corner change itself could raise it.
    const quint64 before = generation();

    AppPreferences preferences = store->preferences();
    preferences.fanBubbleCorner = FanBubbleCorner::BottomRight;
    store->setPreferences(preferences);
    springServices().fanBubbleCornerDidChange();
    EXPECT_EQ(lent.origin(), nearCorner);
    EXPECT_EQ(controller().spring.fanRevealCornerOrigin, nearCorner);
    EXPECT_EQ(generation(), before);

    preferences.fanBubbleCorner = FanBubbleCorner::BottomLeft;
    store->setPreferences(preferences);
    springServices().fanBubbleCornerDidChange();
    expectPoint(lent.origin(), {10, 10});
    EXPECT_EQ(controller().spring.fanRevealCornerOrigin, lent.origin());
    EXPECT_EQ(controller().spring.fanRevealSpots, expectedSpots(true));
    // Parking anew must advance the generation, which lets the end of an older fade recognise that
    // it is stale. By how much is left open.
    EXPECT_GT(generation(), before);
    EXPECT_EQ(phase(), RevealPhase::Pill);
    EXPECT_EQ(lent.alpha(), 0);
    EXPECT_TRUE(lent.ignoresMouseEvents());
}

TEST_F(FanRevealTest, ADisplayChangeKeepsARevealedBubbleShownAndAHiddenOneHidden)
{
    reduceMotion = true;
    FanBubblePanel &lent = parkOnTheRight();
    controller().springReveal().setFanRevealedByHover(true);
    const quint64 before = generation();

    // A panel now runs down L's right edge.
    const ScreenInfo narrowed{leftDisplay.frame, {0, 0, 1400, 875}, QStringLiteral("L")};
    screens.screens = {narrowed, rightDisplay};
    controller().springReveal().fanRevealScreensDidChange();
    expectPoint(lent.origin(), {1336.8, 10});
    EXPECT_EQ(lent.alpha(), 1);
    EXPECT_FALSE(lent.ignoresMouseEvents());
    EXPECT_EQ(phase(), RevealPhase::Spring);
    // An unchanged generation shows that the revealed bubble was only moved, not hidden and
    // revealed again.
    EXPECT_EQ(generation(), before);
    EXPECT_EQ(controller().spring.fanRevealSpots, expectedSpots(false, screens.screens));

    controller().springReveal().setFanRevealedByHover(false);
    // R goes and L regains its full width, so the corner returns to 1376.8 and a single spot is
    // left.
    screens.screens = {leftDisplay};
    controller().springReveal().fanRevealScreensDidChange();
    expectPoint(lent.origin(), {1376.8, 10});
    EXPECT_EQ(lent.alpha(), 0);
    EXPECT_TRUE(lent.ignoresMouseEvents());
    EXPECT_EQ(controller().spring.fanRevealSpots.size(), 1);
}

TEST_F(FanRevealTest, TheDisplaysChangingReachTheRevealOnceWhileItIsOn)
{
    FanBubblePanel &lent = parkOnTheRight();
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    // The real screen never changes; its signals are emitted by hand with its current values. The
    // new layout is read from `screens`, which must therefore be set before announcing.
    const auto announceChange = [screen] {
        Q_EMIT screen->geometryChanged(screen->geometry());
        Q_EMIT screen->availableGeometryChanged(screen->availableGeometry());
    };

    screens.screens = {{leftDisplay.frame, {0, 0, 1400, 875}, QStringLiteral("L")}};
    announceChange();
    scheduler.runDue();
    expectPoint(lent.origin(), {1336.8, 10});
    EXPECT_EQ(controller().spring.fanRevealSpots.size(), 1);

    controller().springReveal().disableFanReveal();
    screens.screens = {leftDisplay, rightDisplay};
    announceChange();
    scheduler.runDue();
    // A listener still attached would have moved the bubble to 1376.8 for the widened L. Staying
    // at 1336.8 shows that disabling ended the observation.
    expectPoint(lent.origin(), {1336.8, 10});
    EXPECT_TRUE(controller().spring.fanRevealSpots.isEmpty());
}

TEST_F(FanRevealTest, TheCurrentDisplayIsTheOneHoldingTheBubblesCentre)
{
    FanBubblePanel &lent = parkOnTheRight();
    // Mostly on R, its centre there.
    lent.setOrigin({1420, 300});
    // The origin's x, 1420, is still within L's 1440 points, so choosing by origin would give the
    // wrong display.
    EXPECT_EQ(controller().springReveal().fanRevealCurrentScreenFrame(), rightDisplay.frame);
    // Its centre below every display, its frame still over L.
    lent.setOrigin({200, -50});
    EXPECT_EQ(controller().springReveal().fanRevealCurrentScreenFrame(), leftDisplay.frame);
    lent.setOrigin({200, -500});
    // The centre is tried first, then any overlap of the frame; at -500 both fail, and the answer
    // is empty rather than a nearest display.
    EXPECT_EQ(controller().springReveal().fanRevealCurrentScreenFrame(), std::nullopt);
}

TEST_F(FanRevealTest, TheMovedBubbleBecomesTheCornerAndTheSpotsFollowItsSide)
{
    FanBubblePanel &lent = parkOnTheRight();
    lent.setOrigin({40, 12});
    // The panel is moved first and then reported. The report adopts the position as the new corner
    // and, as x 40 is on the left half, rebuilds the spots for that side.
    springServices().fanRevealCornerMoved({40, 12});
    EXPECT_EQ(controller().spring.fanRevealCornerOrigin, Point(40, 12));
    EXPECT_EQ(controller().spring.fanRevealSpots, expectedSpots(true));

    // Without a panel the spots and the corner stay.
    delete &lent;
    // The host must have let go of the deleted panel, or the rebuild below would not be running
    // without one.
    ASSERT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel());
    controller().springReveal().rebuildFanRevealSpots();
    EXPECT_EQ(controller().spring.fanRevealCornerOrigin, Point(40, 12));
    EXPECT_EQ(controller().spring.fanRevealSpots, expectedSpots(true));
}
