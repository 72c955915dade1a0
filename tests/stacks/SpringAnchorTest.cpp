/*
 * Forms a Spring through the dock and checks the anchor panel, the state that forming resets, the
 * kept launch record and the announcements. Tests put members and flags into spring() first,
 * because forming filters and clears what it finds there. The fixture's helper forms at once and
 * shown; tests that depend on animation or visibility call the dock themselves. Others ask the
 * dock only for the origin or screen a new Spring would use, or for the fan bubble's place in a
 * folded one.
 */
#include "SpringAnchorFixture.h"
#include "model/preferences/PrefsTab.h"
#include "model/stacks/saved/StackPersistenceFile.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The Spring's anchor on the real controller: forming it from the live members, its first look,
// where a new Spring stands, and the fan bubble put back into a folded Spring.

class SpringAnchorTest : public SpringAnchorFixture
{};

TEST_F(SpringAnchorTest, FormingKeepsTheLiveMembersAndMakesAFoldedAnchorWhereAsked)
{
    const SpringMemberRef first = noteMember({300, 300});
    // A ref to a note without a bubble. It is also the only pin, so forming has to drop it from
    // both lists: first, stale, second becomes first, second.
    const SpringMemberRef stale = SpringMemberRef::note(QUuid::createUuid());
    const SpringMemberRef second = noteMember({400, 300});
    spring().setMembers({first, stale, second});
    spring().pinnedMembers = {stale};
    // Left over from an earlier Spring: a new one starts without them.
    spring().membersArranged = true;
    spring().columnUserMoved = true;
    spring().fanArrangedOrigin = Point(50, 50);
    // A record launch kept for want of a Spring: the file keeps this one instead.
    controller().persistence.keptSpring = StackPersistenceFile::SpringRecord{};

    FanBubblePanel &anchor = formSpring(spring().members(), {200, 150});
    EXPECT_EQ(anchor.windowTitle(), u"Mirvo Spring");
    EXPECT_TRUE(anchor.bubbleView().isMirvoMode());
    EXPECT_EQ(anchor.origin(), Point(200, 150));
    EXPECT_TRUE(anchor.isOrderedIn());
    EXPECT_EQ(anchor.alpha(), 1);
    EXPECT_EQ(spring().members(), QList({first, second}));
    EXPECT_TRUE(spring().pinnedMembers.isEmpty());
    // A new Spring starts folded.
    EXPECT_TRUE(spring().isCollapsed);
    EXPECT_FALSE(spring().membersArranged);
    EXPECT_FALSE(spring().columnUserMoved);
    EXPECT_FALSE(spring().fanArrangedOrigin);
    // (200, 150) lies on the display, so the anchor wasn't displaced and no home is remembered for
    // it.
    EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(&anchor));
    EXPECT_FALSE(controller().persistence.keptSpring);
    // Comparing the whole list also shows that forming is announced just once.
    EXPECT_EQ(announcements, QStringList{u"Spring formed"_s});

    // Its settings button opens the preferences at the Full Picture's tab.
    int opened = 0;
    // The action is replaced by a counter, so the test sees the request itself.
    desktop->openPreferencesAction() = [&opened] {
        ++opened;
    };
    anchor.bubbleView().callbacks().onOpenSettings();
    EXPECT_EQ(opened, 1);
    // The tab is not passed to the action; it waits in NotesForPreferences.
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), PrefsTab::FullPicture);

    // A Spring has one anchor.
    controller().springDock().formSpring(false, true, {600, 600});
    // The second call neither replaces the panel nor moves it to (600, 600).
    EXPECT_EQ(spring().panel.data(), &anchor);
    EXPECT_EQ(anchor.origin(), Point(200, 150));
}

TEST_F(SpringAnchorTest, NoAnchorIsMadeWhenTheSpringIsOffOrNoMemberIsLive)
{
    struct Case
    {
        const char *name;
        bool enabled;
        bool liveMember;
    };
    // Each case has one reason to refuse: a live member with the Spring switched off, or the
    // Spring switched on with no live member.
    for (const Case c : {Case{"switched off", false, true}, Case{"no live member", true, false}}) {
        setPreference([&c](AppPreferences &preferences) { preferences.springEnabled = c.enabled; });
        const SpringMemberRef member =
            c.liveMember ? noteMember({300, 300}) : SpringMemberRef::note(QUuid::createUuid());
        spring().setMembers({member});
        // The pin, the fan flag and the kept record are planted so that their clearing or survival
        // can be seen.
        spring().pinnedMembers = {member};
        spring().includesFan = true;
        controller().persistence.keptSpring = StackPersistenceFile::SpringRecord{};

        controller().springDock().formSpring(true, true, {9, 9});
        EXPECT_FALSE(spring().panel) << c.name;
        // A refused forming leaves the launch record in place, whereas a successful one drops it.
        // Members, pins and the fan flag are cleared all the same.
        EXPECT_TRUE(controller().persistence.keptSpring) << c.name;
        EXPECT_TRUE(spring().members().isEmpty()) << c.name;
        EXPECT_TRUE(spring().pinnedMembers.isEmpty()) << c.name;
        EXPECT_FALSE(spring().includesFan) << c.name;
    }
    // Checked after both cases, so neither refusal was announced.
    EXPECT_TRUE(announcements.isEmpty());
}

TEST_F(SpringAnchorTest, OnlyAnAnimatedShownFormingAfterTheLaunchFadesTheAnchorIn)
{
    setPreference([](AppPreferences &preferences) { preferences.springShowOnMouseover = false; });
    struct Case
    {
        const char *name;
        bool animated = true;
        bool visible = true;
        bool launchDone = true;
        bool reduceMotion = false;
        bool tour = false;
        bool showOnMouseover = false;
        bool fades = false;
    };
    // The first case meets every condition for the fade, and each later one changes a single
    // condition. The name in a failure therefore points to the condition that broke.
    const Case cases[] = {
        {.name = "animated and shown", .fades = true},
        {.name = "not animated", .animated = false},
        {.name = "during the launch restore", .launchDone = false},
        {.name = "under Reduce Motion", .reduceMotion = true},
        {.name = "while the tour prepares", .tour = true},
        // Waiting for the hover reveal, the anchor shows where it stands at once.
        {.name = "showing on mouseover", .showOnMouseover = true},
        {.name = "hidden", .visible = false},
    };
    const SpringMemberRef member = noteMember({300, 300});
    for (const Case &c : cases) {
        // A Spring keeps its existing anchor, so without this the next forming would be ignored.
        // On the first pass there is nothing to delete, and deleting a null pointer does nothing.
        takeDownSpring();
        announcements.clear();
        setPreference([&c](AppPreferences &preferences) {
            preferences.springShowOnMouseover = c.showOnMouseover;
        });
        controller().persistence.hasFinishedInitialRestore = c.launchDone;
        reduceMotion = c.reduceMotion;
        spring().tourPreparationActive = c.tour;
        spring().setMembers({member});

        controller().springDock().formSpring(c.animated, c.visible, {200, 150});
        ASSERT_TRUE(spring().panel) << c.name;
        FanBubblePanel &anchor = *spring().panel;
        // Straight after the call a fading anchor is still transparent and not yet on screen. The
        // others have full alpha at once and are on screen unless formed hidden.
        EXPECT_EQ(anchor.alpha(), c.fades ? 0 : 1) << c.name;
        EXPECT_EQ(anchor.isOrderedIn(), c.visible && !c.fades) << c.name;
        // After 0.2 seconds on the scheduler the fade has finished. The anchor formed hidden must
        // still be off screen.
        scheduler.advanceSeconds(0.2);
        EXPECT_EQ(anchor.alpha(), 1) << c.name;
        EXPECT_EQ(anchor.isOrderedIn(), c.visible) << c.name;
        // Whether forming is announced depends on the launch being over, not on the look: an
        // anchor formed hidden or without animation is announced too.
        EXPECT_EQ(announcements.size(), c.launchDone ? 1 : 0) << c.name;
    }
}

TEST_F(SpringAnchorTest, AnOriginOnNoDisplayStandsOnScreenAndIsRememberedAsDisplaced)
{
    FanBubblePanel &anchor = formSpring({noteMember({300, 300})}, {5000, 5000});
    const Rect visible = screens.screens.constFirst().visibleFrame;
    // Both the origin and the opposite corner are checked, so the whole bubble has to fit in the
    // visible frame.
    EXPECT_TRUE(visible.contains(anchor.origin()));
    EXPECT_TRUE(visible.contains({anchor.frame().maxX(), anchor.frame().maxY()}));
    // The origin asked for is kept under the panel, although the anchor now stands elsewhere.
    EXPECT_EQ(controller().bubbles.displacedBubbleHomes.value(&anchor), Point(5000, 5000));
}

TEST_F(SpringAnchorTest, FormingEndsTheFanBubblesEdgeReveal)
{
    controller().springReveal().enableFanReveal();
    ASSERT_TRUE(controller().spring.fanRevealOnHover);
    // Fades the fan bubble out and lets clicks pass through it, so forming has something to undo
    // besides the reveal flag.
    fan->setAlpha(0);
    fan->setIgnoresMouseEvents(true);

    formSpring({noteMember({300, 300})});
    EXPECT_FALSE(controller().spring.fanRevealOnHover);
    EXPECT_EQ(fan->alpha(), 1);
    EXPECT_FALSE(fan->ignoresMouseEvents());
}

TEST_F(SpringAnchorTest, ANewSpringStandsNinePointsFromTheFullFramesBottomCornerOnTheFansSide)
{
    struct Case
    {
        Rect frame;
        FanBubbleCorner corner;
        Point origin;
    };
    // On the right, x is the frame's right edge less 62.2: 1440 - 62.2 = 1377.8, and 1440 + 1920 =
    // 3360 less the same for the second display. On the left, x is 9. The y value is the frame's
    // lower edge plus 9, so -200 gives -191.
    const Case cases[] = {
        {{0, 0, 1440, 900}, FanBubbleCorner::BottomRight, {1377.8, 9}},
        {{0, 0, 1440, 900}, FanBubbleCorner::BottomLeft, {9, 9}},
        {{1440, -200, 1920, 1080}, FanBubbleCorner::BottomRight, {3360 - 62.2, -191}},
    };
    for (const Case &c : cases) {
        setPreference([&c](AppPreferences &preferences) { preferences.fanBubbleCorner = c.corner; });
        // A dock takes part of the visible frame; the corner is the full frame's.
        const ScreenInfo screen{c.frame, Rect(c.frame.minX(), c.frame.minY() + 70, c.frame.width(),
                                              c.frame.height() - 95)};
        // Measured from the visible frame, which starts 70 higher, the first case would give y =
        // 79 instead of 9.
        const Point origin = controller().springDock().springFormationOrigin(screen);
        EXPECT_DOUBLE_EQ(origin.x, c.origin.x);
        EXPECT_DOUBLE_EQ(origin.y, c.origin.y);
    }
}

TEST_F(SpringAnchorTest, TheFormationScreenIsTheFansThenTheFirstMemberShownOnADisplay)
{
    const ScreenInfo left{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), u"1"_s};
    const ScreenInfo right{Rect(1440, 0, 1920, 1080), Rect(1440, 0, 1920, 1055), u"2"_s};
    // The displays stand side by side and meet at x = 1440, so an x of 300 is on the left one and
    // 2000 or 2500 on the right.
    changeScreens({left, right});
    const SpringMemberRef bubbleless = SpringMemberRef::note(QUuid::createUuid());
    const SpringMemberRef offscreen = noteMember({9000, 9000});
    const SpringMemberRef onRight = noteMember({2000, 300});
    const SpringMemberRef onLeft = noteMember({300, 300});
    StackController &stacks = controller();

    fan->setOrigin({2500, 500});
    // With the flag true the fan bubble decides, even though the only member is on the other
    // display.
    EXPECT_EQ(stacks.springDock().springFormationScreen({onLeft}, true), right);
    // With the flag false the members are tried in order. The one without a bubble and the one at
    // (9000, 9000) are passed over, onRight settles it, and onLeft is no longer considered.
    EXPECT_EQ(
        stacks.springDock().springFormationScreen({bubbleless, offscreen, onRight, onLeft}, false),
        right);
    // A fan bubble on no display leaves the choice to the members.
    fan->setOrigin({9000, 9000});
    EXPECT_EQ(stacks.springDock().springFormationScreen({onLeft}, true), left);
    // When neither the fan bubble nor a member is on a display, the choice falls back to
    // springScreen().
    EXPECT_EQ(stacks.springDock().springFormationScreen({bubbleless, offscreen}, true),
              stacks.springDock().springScreen());
}

TEST_F(SpringAnchorTest, TheFanBubbleComingBackIntoAFoldedSpringWaitsHiddenBehindTheAnchor)
{
    const Point fanCorner = fan->origin();
    FanBubblePanel &anchor = formSpring({noteMember({300, 300}), noteMember({400, 300})}, {9, 9});

    // Without the fan bubble in the Spring it stays where it is.
    controller().springDock().placeFanBubbleInSpring();
    EXPECT_EQ(fan->origin(), fanCorner);
    EXPECT_TRUE(fan->isOrderedIn());

    spring().includesFan = true;
    // A faded start shows that the bubble gets full alpha back even though it ends up hidden.
    fan->setAlpha(0.4);
    controller().springDock().placeFanBubbleInSpring();
    // The fan bubble is moved to the anchor as well as hidden, so it no longer keeps its corner.
    EXPECT_EQ(fan->origin(), anchor.origin());
    EXPECT_FALSE(fan->isOrderedIn());
    EXPECT_EQ(fan->alpha(), 1);
    // The badge counts it among the folded bubbles.
    EXPECT_EQ(anchor.bubbleView().springCount(), 3);
}
