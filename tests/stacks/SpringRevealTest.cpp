/*
 * Checks how a folded stack of bubbles hides behind an edge pill, shows itself on hover, changes
 * side and is switched on and off. The fixture builds a folded Spring by hand, and the tests then
 * call the reveal and dock controllers and read back the presentation phase, the anchor's alpha
 * and the window origins. Two clocks matter: delayed steps run only when a test advances the
 * scheduler, while the anchor's fade needs the event loop or an explicit animation time.
 * Generation counters let a newer action void an older delayed one, and several tests exist to
 * prove just that. Tests that loop over cases share one controller, so they undo its state and
 * delete the anchor at the end of a pass.
 */
#include "StackFanBubbleFixture.h"
#include "TestSupport.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QVariantAnimation>
#include <gtest/gtest.h>

// The Spring's hover reveal on the real controller and window manager: the fan bubble and three
// note bubbles fold into an anchor, over two displays side by side, L (the main one, a Dock of
// 60 points at its bottom) and R, with the pointer lent. The clock is the manual scheduler's;
// the anchor's fade is a real animation the tests wait for.
class SpringRevealTest : public StackFanBubbleFixture
{
protected:
    using Phase = SpringRevealPresentationState::Phase;

    // The first rectangle is the frame, the second the usable area, with y growing upward. L's
    // usable area runs from 60, above the Dock, to 60 + 815 = 875, which leaves 25 points at the
    // top; R loses the same strip, 1080 - 1055.
    static inline const ScreenInfo leftDisplay{
        {0, 0, 1440, 900}, {0, 60, 1440, 815}, QStringLiteral("L")};
    static inline const ScreenInfo rightDisplay{
        {1440, 0, 1920, 1080}, {1440, 0, 1920, 1055}, QStringLiteral("R")};
    // On L but outside the default trigger rectangle, so the pointer starts where it holds nothing
    // open.
    static constexpr Point farAway{700, 500};
    // L's corners: 10 points above the display's bottom, beside the Dock.
    static constexpr Point leftCorner{10, 10};
    // 53.2 is the anchor's width, so the origin is x = 1376.8 and the right edge keeps the same 10
    // point gap that the left corner has.
    static constexpr Point rightCorner{1440 - 53.2 - 10, 10};

    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        // The pointer starts far from the trigger; a test moves it by writing screens.pointer. The
        // layout is in place before the launch, so the controller starts with both displays.
        screens = ScreenLayout{{leftDisplay, rightDisplay}, 0, farAway};
        launchWithFanBubble();
        // The lambda reads the member whenever it is asked, so a test can flip reduceMotion after
        // the setup, even between passes of a loop.
        setFlightsReduceMotion([this] { return reduceMotion; });
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        // Deleting through the QPointer clears it, so this does nothing when a test has already
        // deleted its anchor. The anchor goes before the base fixture takes down what it was built
        // on.
        delete anchor.data();
        StackFanBubbleFixture::TearDown();
    }

    // A folded Spring of the fan bubble and three note bubbles, the column parked at `origin`.
    SpringController &foldedSpring(Point origin = leftCorner)
    {
        anchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        anchor->bubbleView().setMirvoMode(true);
        anchor->setOrigin(origin);
        anchor->setAlpha(1);
        anchor->orderFront();
        SpringController &spring = controller().springState();
        spring.panel = anchor;
        QList<SpringMemberRef> members;
        // The note bubbles stand at y = 300, 400 and 500, apart from each other and from the
        // column, so a later check that they share one origin can't pass by accident.
        for (int i = 0; i < 3; ++i) {
            const QUuid noteID = QUuid::createUuid();
            noteBubble({700, 300 + 100.0 * i}, noteID);
            members.append(SpringMemberRef::note(noteID));
        }
        spring.setMembers(members);
        // The fan is not one of the members; this flag adds it. The fold therefore holds four
        // windows, the number the hand-off timing depends on.
        spring.includesFan = true;
        spring.isCollapsed = true;
        // Must follow setMembers, because column() finds the note bubbles through the Spring's
        // member list.
        for (QWidget *window : column())
            park(*window, origin);
        return spring;
    }

    // Revealed at its corner, as the poll leaves it, with one spot whose trigger is `trigger`.
    SpringController &revealedSpring(Rect trigger = {0, 0, 20, 80})
    {
        SpringController &spring = foldedSpring();
        // The mode, corner and spots are written directly rather than by switching the mode on, so
        // tests of the switching code don't depend on this helper. They have to be set before the
        // reveal call below.
        spring.revealOnHover = true;
        spring.revealCornerOrigin = leftCorner;
        spring.revealSpots = {SpringRevealSpot{leftCorner, {5, 10, 5, 34}, trigger,
                                               leftDisplay.frame}};
        controller().springReveal().setSpringRevealedByHover(true);
        return spring;
    }

    // An arrangement the reveal's own placements drop.
    static void arrange(SpringController &spring)
    {
        spring.membersArranged = true;
        spring.columnUserMoved = true;
        spring.fanArrangedOrigin = Point{300, 300};
        spring.arrangedHomesTemporarilyTranslated = true;
    }

    // True when at least one of the four marks is left. A false result thus proves that all were
    // cleared, whereas a true result only proves that something of the arrangement survived.
    static bool isArranged(const SpringController &spring)
    {
        return spring.membersArranged || spring.columnUserMoved || spring.fanArrangedOrigin ||
               spring.arrangedHomesTemporarilyTranslated;
    }

    void setShowOnMouseover(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springShowOnMouseover = on;
        store->setPreferences(preferences);
    }

    void setCorner(FanBubbleCorner corner)
    {
        AppPreferences preferences = store->preferences();
        preferences.fanBubbleCorner = corner;
        store->setPreferences(preferences);
    }

    // The fan comes first, then the note bubbles in member order; the anchor is left out. Each
    // member needs an existing panel, since the callers dereference the entries.
    QList<QWidget *> column()
    {
        QList<QWidget *> windows{fan.data()};
        for (const SpringMemberRef &member : controller().springState().members())
            windows.append(controller().bubbles.noteBubblePanels.value(member.id()));
        return windows;
    }

    // Moves the window and takes it off screen, which is the state expectParkedAt looks for. The
    // two panel classes are handled one by one, and a widget of another class is left alone.
    static void park(QWidget &window, Point origin)
    {
        if (auto *bubble = qobject_cast<StackBubblePanel *>(&window)) {
            bubble->setOrigin(origin);
            bubble->orderOut();
        } else if (auto *panel = qobject_cast<FanBubblePanel *>(&window)) {
            panel->setOrigin(origin);
            panel->orderOut();
        }
    }

    // The window must be one of the two panel classes: the second cast is used without a check.
    static Point originOf(const QWidget *window)
    {
        if (auto *bubble = qobject_cast<const StackBubblePanel *>(window))
            return bubble->origin();
        return qobject_cast<const FanBubblePanel *>(window)->origin();
    }

    // Covers the fan and the note bubbles, not the anchor, whose origin the tests compare
    // themselves. The comparison is exact, so a column that stops a fraction short fails.
    void expectParkedAt(Point origin)
    {
        for (const QWidget *window : column()) {
            EXPECT_EQ(originOf(window), origin);
            EXPECT_FALSE(window->isVisible());
        }
    }

    // The anchor's fade has run out.
    bool fadeFinished() const
    {
        // Counts on a fade being a child of the anchor that disappears once it has run. A deleted
        // anchor gives false, so a wait on this fails instead of passing for the wrong reason.
        return anchor && anchor->findChildren<QVariantAnimation *>().isEmpty();
    }

    Phase phase() { return controller().springState().revealPresentation.phase; }

    bool reduceMotion = false;
    // Clears itself when the anchor is deleted, which lets a test delete it early and TearDown
    // delete it again.
    QPointer<FanBubblePanel> anchor;
};

TEST_F(SpringRevealTest, ACollapsedHoverRevealHandsTheEdgeBackToThePillOnceTheFoldHasLanded)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "Reduce Motion" : "animated");
        reduceMotion = reduced;
        SpringController &spring = revealedSpring();
        StackController &stacks = controller();
        EXPECT_EQ(anchor->origin(), leftCorner);
        EXPECT_DOUBLE_EQ(anchor->alpha(), 1);
        stacks.springDock().expandSpring();
        // Lets the expansion's scheduled steps finish, so that the collapse starts from a settled,
        // open column.
        scheduler.advanceSeconds(1);

        stacks.springDock().collapseSpring();
        EXPECT_FALSE(spring.isRevealedByHover);
        // The anchor stops taking the mouse as soon as the hand-off begins, while it is still
        // fading and partly visible.
        EXPECT_TRUE(anchor->ignoresMouseEvents());
        EXPECT_FALSE(anchor->bubbleView().caretUp()) << "the caret stays until the pill is back";
        if (reduced) {
            EXPECT_DOUBLE_EQ(anchor->alpha(), 0);
            EXPECT_EQ(phase(), Phase::Pill) << "at once";
        } else {
            EXPECT_EQ(phase(), Phase::HandingOffToPill);
            // Waiting here spends real time only. The scheduler stands still, so the phase remains
            // HandingOffToPill however long the fade takes.
            ASSERT_TRUE(processEventsUntil([this] { return fadeFinished(); }));
            EXPECT_DOUBLE_EQ(anchor->alpha(), 0);
            // Four windows: three staggers, the fold's move and the settling margin.
            scheduler.advanceSeconds(0.36);
            // Together with the check after the next step this brackets the hand-off between 0.36
            // and 0.38 seconds.
            EXPECT_EQ(phase(), Phase::HandingOffToPill);
            scheduler.advanceSeconds(0.02);
            EXPECT_EQ(phase(), Phase::Pill);
        }
        expectParkedAt(leftCorner);
        // The next pass creates a new anchor and overwrites the pointer, so the old window has to
        // be deleted here or nothing would own it. The Spring's panel is cleared along with it.
        delete anchor.data();
        spring.panel = nullptr;
    }
}

TEST_F(SpringRevealTest, ShownAgainDuringTheFadeTheAnchorEndsOpaqueAndThePillStaysAway)
{
    SpringController &spring = revealedSpring();
    StackController &stacks = controller();
    // The second argument is how long the hand-off lasts before the pill takes over. Showing again
    // gives the presentation a new generation, and that is what keeps this delayed step from
    // acting later.
    stacks.springReveal().setSpringRevealedByHover(false, 0.37);
    const quint64 handOff = spring.revealPresentation.generation;
    stacks.springReveal().setSpringRevealedByHover(true);
    EXPECT_NE(spring.revealPresentation.generation, handOff);
    ASSERT_TRUE(processEventsUntil([this] { return fadeFinished(); }));
    // Goes past the 0.37 seconds of the abandoned hide. Had its delayed step still counted, the
    // phase would now be Pill.
    scheduler.advanceSeconds(0.5);
    EXPECT_DOUBLE_EQ(anchor->alpha(), 1);
    EXPECT_FALSE(anchor->ignoresMouseEvents());
    EXPECT_EQ(phase(), Phase::Spring);
}

TEST_F(SpringRevealTest, AnEarlierFadeEndingDoesNotCutShortTheFadeOfANewerHide)
{
    SpringController &spring = revealedSpring();
    StackController &stacks = controller();
    stacks.springReveal().setSpringRevealedByHover(false, 0.37);
    stacks.springReveal().setSpringRevealedByHover(true);
    stacks.springReveal().setSpringRevealedByHover(false, 0.37);
    // No event loop runs between the calls, so both fades still exist. The indexes rely on
    // children being listed in the order they were added: 0 is the earlier hide, 1 the newer.
    const QList<QVariantAnimation *> fades = anchor->findChildren<QVariantAnimation *>();
    ASSERT_EQ(fades.size(), 2);
    // The newer fade stands a quarter of the way; the earlier one ends now.
    fades[1]->setCurrentTime(65);
    const double newerAlpha = anchor->alpha();
    ASSERT_GT(newerAlpha, 0);
    ASSERT_LT(newerAlpha, 1);
    // Setting the time to the full duration ends the animation on the spot, without waiting. The
    // earlier fade must no longer write its end value of 0, so the alpha stays where the newer
    // fade put it.
    fades[0]->setCurrentTime(fades[0]->duration());
    EXPECT_DOUBLE_EQ(anchor->alpha(), newerAlpha);
    fades[1]->setCurrentTime(fades[1]->duration());
    EXPECT_DOUBLE_EQ(anchor->alpha(), 0);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(phase(), Phase::Pill);
    EXPECT_FALSE(spring.isRevealedByHover);
}

TEST_F(SpringRevealTest, HidingWithThePointerInATriggerKeepsTheSpringFromReopening)
{
    // With Reduce Motion the hide leaves no running fade behind when the anchor is deleted at the
    // end of the pass.
    reduceMotion = true;
    const struct
    {
        const char *name;
        // The point {10, 40} lies inside the default trigger, which spans x 0 to 20 and y 0 to 80.
        // Without suppression the pointer resting there would reopen the Spring straight after the
        // hide.
        Point pointer;
        bool suppressed;
    } cases[] = {{"in the trigger", {10, 40}, true}, {"far away", farAway, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpringController &spring = revealedSpring();
        screens.pointer = c.pointer;
        controller().springReveal().setSpringRevealedByHover(false);
        EXPECT_EQ(spring.revealSuppressReopen, c.suppressed);
        // Both cases use the same SpringController. Left set, the flag from the first case would
        // carry over into the second, which expects false.
        spring.revealSuppressReopen = false;
        delete anchor.data();
        spring.panel = nullptr;
    }
}

TEST_F(SpringRevealTest, TheDelayedHideIsScheduledOnceAndOnlyForACollapsedRevealedSpring)
{
    SpringController &spring = revealedSpring();
    StackController &stacks = controller();
    spring.isCollapsed = false;
    stacks.springReveal().scheduleSpringRevealHide();
    EXPECT_FALSE(spring.revealHidePending) << "an open Spring stays";

    spring.isCollapsed = true;
    stacks.springReveal().scheduleSpringRevealHide();
    EXPECT_TRUE(spring.revealHidePending);
    // An unchanged generation shows that the second request neither replaced the pending hide nor
    // started its delay anew.
    const quint64 generation = spring.revealHideGeneration;
    stacks.springReveal().scheduleSpringRevealHide();
    EXPECT_EQ(spring.revealHideGeneration, generation) << "not scheduled twice";

    // Brackets the delay between 0.36 and 0.38 seconds. When it runs out the hide only begins: the
    // phase is HandingOffToPill, not yet Pill.
    scheduler.advanceSeconds(0.36);
    EXPECT_TRUE(spring.isRevealedByHover);
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(spring.revealHidePending);
    EXPECT_FALSE(spring.isRevealedByHover);
    EXPECT_EQ(phase(), Phase::HandingOffToPill);

    // Shown again before it ran, the hide does nothing.
    stacks.springReveal().setSpringRevealedByHover(true);
    stacks.springReveal().scheduleSpringRevealHide();
    // The Spring is already revealed at this point, yet the call must still cancel the pending
    // hide; one second is well past its delay.
    stacks.springReveal().setSpringRevealedByHover(true);
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(spring.isRevealedByHover);
}

TEST_F(SpringRevealTest, SwitchingOnShowsTheSpringRevealedAtItsCornerOrNotAtAllWithoutThePreference)
{
    setCorner(FanBubbleCorner::BottomRight);
    for (const bool preference : {true, false}) {
        SCOPED_TRACE(preference ? "reveal on hover" : "always shown");
        setShowOnMouseover(preference);
        // At x = 400 the anchor's centre is in L's left half. Landing in the right corner
        // therefore proves that the stored preference picks the side, not the nearer edge.
        SpringController &spring = foldedSpring({400, 300});
        arrange(spring);
        controller().springReveal().enableSpringRevealOnHover();
        EXPECT_EQ(spring.revealOnHover, preference);
        if (preference) {
            EXPECT_EQ(anchor->origin(), rightCorner) << "the stored side";
            expectParkedAt(rightCorner);
            EXPECT_FALSE(isArranged(spring));
            EXPECT_TRUE(spring.isRevealedByHover);
            EXPECT_EQ(phase(), Phase::Spring);
        } else {
            EXPECT_EQ(anchor->origin(), Point(400, 300)) << "shown where it stands";
            // Without the preference the call must not place anything, so the arrangement made by
            // hand survives.
            EXPECT_TRUE(isArranged(spring));
            EXPECT_EQ(phase(), Phase::Inactive);
        }
        EXPECT_DOUBLE_EQ(anchor->alpha(), 1);
        EXPECT_TRUE(anchor->isVisible());
        EXPECT_FALSE(anchor->ignoresMouseEvents());
        // Leaves the mode again so that the next pass doesn't start with the corner, spots and
        // phase of this one.
        controller().springReveal().disableSpringRevealOnHover();
        delete anchor.data();
        spring.panel = nullptr;
    }
}

TEST_F(SpringRevealTest, SwitchingOnQuietlyTucksTheSpringIntoItsPill)
{
    for (const bool preference : {true, false}) {
        SCOPED_TRACE(preference ? "reveal on hover" : "always shown");
        setShowOnMouseover(preference);
        // The centre is at 1000 + 26.6 = 1026.6, right of L's middle at 720, so the right corner
        // is the nearer one.
        SpringController &spring = foldedSpring({1000, 300});
        controller().springReveal().adoptSpringRevealOnHoverPreference();
        EXPECT_EQ(spring.revealOnHover, preference);
        if (preference) {
            EXPECT_EQ(anchor->origin(), rightCorner) << "the nearer side";
            EXPECT_DOUBLE_EQ(anchor->alpha(), 0);
            EXPECT_TRUE(anchor->ignoresMouseEvents());
            // Reached without advancing the scheduler: adopting the preference goes directly to
            // the pill, with no reveal and no hand-off first.
            EXPECT_EQ(phase(), Phase::Pill);
        } else {
            EXPECT_EQ(anchor->origin(), Point(1000, 300));
            EXPECT_DOUBLE_EQ(anchor->alpha(), 1);
        }
        controller().springReveal().disableSpringRevealOnHover();
        delete anchor.data();
        spring.panel = nullptr;
    }
}

TEST_F(SpringRevealTest, SwitchingOffClearsTheModeAndVoidsAPendingHide)
{
    SpringController &spring = revealedSpring();
    StackController &stacks = controller();
    stacks.springReveal().scheduleSpringRevealHide();
    stacks.springReveal().disableSpringRevealOnHover();
    EXPECT_FALSE(spring.revealOnHover);
    EXPECT_FALSE(spring.isRevealedByHover);
    EXPECT_FALSE(spring.revealHidePending);
    EXPECT_EQ(phase(), Phase::Inactive);
    EXPECT_TRUE(spring.revealSpots.isEmpty());
    EXPECT_EQ(spring.revealCornerOrigin, Point());
    // Runs past the delay of the hide scheduled above. If it still counted, the phase would leave
    // Inactive and a pill would appear for a mode that is off.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(phase(), Phase::Inactive) << "the pending hide found a new generation";
}

TEST_F(SpringRevealTest, PlacingTheSpringCarriesItsSideAndHeightAndKeepsANearlyPlacedArrangement)
{
    // Used by the first case only: an anchor on no display has no side to carry, so the stored
    // corner decides.
    setCorner(FanBubbleCorner::BottomLeft);
    const struct
    {
        const char *name;
        Point saved;
        Point placed;
        bool keepsArrangement;
    } cases[] = {
        {"on no display", {-5000, -5000}, leftCorner, false},
        {"half a point off its target", {1440 + 1920 - 63.2 - 0.5, 540}, {1440 + 1920 - 63.2, 540},
         true},
        {"far off its target", {3000, 540}, {1440 + 1920 - 63.2, 540}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpringController &spring = foldedSpring(c.saved);
        spring.revealOnHover = true;
        arrange(spring);
        controller().springReveal().placeSpringForRevealOnHover();
        // The height may pass through a fraction of the usable area and back, so a tiny rounding
        // difference is allowed.
        EXPECT_NEAR(anchor->origin().x, c.placed.x, 1e-9);
        EXPECT_NEAR(anchor->origin().y, c.placed.y, 1e-9);
        EXPECT_EQ(isArranged(spring), c.keepsArrangement);
        expectParkedAt(anchor->origin());
        EXPECT_EQ(phase(), Phase::Pill);
        EXPECT_DOUBLE_EQ(anchor->alpha(), 0);
        EXPECT_TRUE(anchor->ignoresMouseEvents());
        controller().springReveal().disableSpringRevealOnHover();
        delete anchor.data();
        spring.panel = nullptr;
    }
}

TEST_F(SpringRevealTest, TheRevealTargetKeepsTheSideAndRelativeHeightOnAnotherDisplay)
{
    StackController &stacks = controller();
    // Halfway up L's usable area (over its Dock: 0 to 875), on its right half.
    const double span = 875 - 53.2;
    const std::optional<Point> onR =
        stacks.springReveal().springRevealTarget(rightDisplay, {1200, span / 2});
    ASSERT_TRUE(onR);
    // The centre at 1226.6 is right of L's middle, so the right edge is kept. The height is 410.9
    // of 821.8, one half, and becomes half of R's 1001.8, which is 500.9.
    EXPECT_NEAR(onR->x, 1440 + 1920 - 10 - 53.2, 1e-9);
    EXPECT_NEAR(onR->y, (1055 - 53.2) / 2, 1e-9);
    // Left half of R, above the top of its usable area: the left edge, at the top.
    const std::optional<Point> onL =
        stacks.springReveal().springRevealTarget(leftDisplay, {1500, 1040});
    ASSERT_TRUE(onL);
    EXPECT_NEAR(onL->x, 10, 1e-9);
    EXPECT_NEAR(onL->y, 875 - 53.2, 1e-9);
    EXPECT_FALSE(stacks.springReveal().springRevealTarget(leftDisplay, {-500, 100}))
        << "centre on no display";
}

TEST_F(SpringRevealTest, TheSideSwitchFoldsTheSpringIntoTheOtherCornerBehindItsPills)
{
    const struct
    {
        const char *name;
        // None: the anchor's centre exactly on L's middle.
        std::optional<Point> from;
        Point to;
        FanBubbleCorner stored;
    } cases[] = {
        {"from the left", leftCorner, rightCorner, FanBubbleCorner::BottomRight},
        {"from the right", rightCorner, leftCorner, FanBubbleCorner::BottomLeft},
        {"centred", std::nullopt, leftCorner, FanBubbleCorner::BottomLeft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpringController &spring = revealedSpring();
        StackController &stacks = controller();
        anchor->setOrigin(c.from.value_or(Point{720 - anchor->frame().width() / 2, 400}));
        // Revealed and open, arranged by hand.
        stacks.springDock().expandSpring();
        arrange(spring);
        const quint64 motion = spring.motionGeneration;

        stacks.springReveal().actionMoveSpringRevealSide();
        EXPECT_EQ(store->preferences().fanBubbleCorner, c.stored);
        EXPECT_EQ(anchor->origin(), c.to);
        EXPECT_TRUE(spring.isCollapsed);
        // The higher generation voids the expansion's pending steps, which would otherwise go on
        // moving the windows towards their open places.
        EXPECT_GT(spring.motionGeneration, motion);
        EXPECT_FALSE(spring.revealHidePending);
        EXPECT_FALSE(isArranged(spring));
        EXPECT_FALSE(spring.isRevealedByHover);
        EXPECT_EQ(phase(), Phase::Pill);
        EXPECT_DOUBLE_EQ(anchor->alpha(), 0);
        EXPECT_TRUE(anchor->ignoresMouseEvents());
        EXPECT_TRUE(anchor->bubbleView().caretUp());
        // Gives any left-over step time to run before checking that the column is still folded in
        // the new corner.
        scheduler.advanceSeconds(1);
        expectParkedAt(c.to);
        controller().springReveal().disableSpringRevealOnHover();
        delete anchor.data();
        spring.panel = nullptr;
    }
}

TEST_F(SpringRevealTest, TheSideSwitchOfAHiddenSpringOnlyMovesItsCornerAndDoesNothingOutsideTheMode)
{
    SpringController &spring = revealedSpring();
    StackController &stacks = controller();
    const FanBubbleCorner corner = store->preferences().fanBubbleCorner;
    // Only the mode flag is turned off. The Spring otherwise looks revealed, so an unchanged
    // corner and origin show that the action checks the mode first.
    spring.revealOnHover = false;
    stacks.springReveal().actionMoveSpringRevealSide();
    EXPECT_EQ(store->preferences().fanBubbleCorner, corner);
    EXPECT_EQ(anchor->origin(), leftCorner);

    spring.revealOnHover = true;
    stacks.springReveal().snoozeSpring(0);
    ASSERT_TRUE(stacks.springReveal().isSpringSnoozed());
    stacks.springReveal().actionMoveSpringRevealSide();
    // The corner is updated even though nothing is on screen, so the Spring has its new side when
    // it comes back.
    EXPECT_EQ(spring.revealCornerOrigin, rightCorner);
    EXPECT_FALSE(anchor->isVisible());
    EXPECT_EQ(phase(), Phase::Inactive) << "no pills while hidden";
}
