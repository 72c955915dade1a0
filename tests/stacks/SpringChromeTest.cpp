#include "SpringAnchorFixture.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/fan/FanBubbleColor.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

// The Spring's anchor look and its mirrors on the real controller: the colour, the count badge,
// a mirror on every other display at the anchor's relative place, and a click on one bringing
// the Spring there.
namespace {

constexpr double panelSide = StackBubbleLook::viewSide;

// Mirror places are sums of shares of the displays' room.
void expectMirrorNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

} // namespace

class SpringChromeTest : public SpringAnchorFixture
{
protected:
    // A folded Spring of two members with its anchor in the left display's bottom-right corner.
    FanBubblePanel &formInBottomRightCorner()
    {
        first = noteMember({300, 300});
        second = noteMember({400, 300});
        return formSpring({first, second}, {1440 - panelSide, 0});
    }

    // Displays of different sizes, the left one with a menu bar at its top, the right one with a
    // dock at its bottom.
    const ScreenInfo leftDisplay{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), u"1"_s};
    const ScreenInfo rightDisplay{Rect(1440, 0, 1920, 1080), Rect(1440, 60, 1920, 995), u"2"_s};
    SpringMemberRef first = SpringMemberRef::note({});
    SpringMemberRef second = SpringMemberRef::note({});
};

TEST_F(SpringChromeTest, TheBadgeCountsTheColumnOnlyWhileTheSpringIsFoldedAndStaysInView)
{
    FanBubblePanel &anchor = formInBottomRightCorner();
    struct Case
    {
        const char *name;
        bool collapsed;
        bool revealOnHover;
        bool includesFan;
        int count;
    };
    const Case cases[] = {
        {"folded", true, false, false, 2},
        {"folded with the fan bubble", true, false, true, 3},
        {"unfolded", false, false, true, 0},
        {"revealing on hover", true, true, false, 0},
    };
    for (const Case &c : cases) {
        spring().isCollapsed = c.collapsed;
        spring().revealOnHover = c.revealOnHover;
        spring().includesFan = c.includesFan;
        controller().springDock().refreshSpringChrome();
        EXPECT_EQ(anchor.bubbleView().springCount(), c.count) << c.name;
        EXPECT_EQ(anchor.bubbleView().isBadgeShown(), c.count > 0) << c.name;
    }
}

TEST_F(SpringChromeTest, TheUsersSpringColourIsTakenExactlyElseTheFanBubblesTintIsTuned)
{
    FanBubblePanel &anchor = formInBottomRightCorner();
    SpringRevealHintPanel pill(scheduler, VirtualDesktops::system());
    spring().revealHintPanels = {&pill};
    struct Case
    {
        const char *name;
        std::optional<QString> hex;
        bool dark;
        bool exact;
    };
    const Case cases[] = {
        {"six digits after a hash", u"#12AB3C"_s, false, true},
        {"five digits", u"12AB3"_s, true, false},
        {"none", std::nullopt, false, false},
    };
    for (const Case &c : cases) {
        setPreference([&c](AppPreferences &preferences) {
            preferences.revealPillColorHex = c.hex;
            preferences.isDarkMode = c.dark;
        });
        // The window manager recolours the Spring with its own fan bubble.
        desktop->room<FanBubbleHost>().applyFanBubbleColor();
        const Rgb tint = desktop->room<FanBubbleHost>().fanBubbleColor().color;
        const Rgb expected =
            c.exact ? Rgb::fromBytes(0x12, 0xAB, 0x3C) : StackBarTheme{c.dark}.accentColor(tint);
        EXPECT_EQ(anchor.bubbleView().exactAccent(), c.exact) << c.name;
        EXPECT_EQ(anchor.bubbleView().currentAccent(), expected) << c.name;
        EXPECT_EQ(anchor.bubbleView().theme().isDark, c.dark) << c.name;
        EXPECT_EQ(pill.hintView().accent(), expected) << c.name;
    }
}

TEST_F(SpringChromeTest, EveryOtherDisplayGetsAMirrorAtTheAnchorsRelativePlace)
{
    FanBubblePanel &anchor = formInBottomRightCorner();
    controller().springDock().refreshSpringChrome();
    EXPECT_TRUE(mirrors().isEmpty());

    // The window manager lays the mirrors out after the displays changed.
    changeScreens({leftDisplay, rightDisplay});
    ASSERT_EQ(mirrors().size(), 1);
    FanBubblePanel *mirror = mirrors().constFirst();
    EXPECT_EQ(mirror->windowTitle(), u"Mirvo Spring mirror");
    EXPECT_TRUE(mirror->bubbleView().isMirvoMode());
    expectMirrorNear(mirror->origin(), {1440 + 1920 - panelSide, 60});
    EXPECT_TRUE(mirror->isOrderedIn());
    EXPECT_TRUE(mirror->bubbleView().caretUp());
    EXPECT_EQ(mirror->bubbleView().currentAccent(), anchor.bubbleView().currentAccent());
    // It cannot be dragged away.
    EXPECT_EQ(mirror->bubbleView().callbacks().clampDragOrigin({5, 5}), mirror->origin());

    // Mirrors count the bubbles whether the Spring is folded or not.
    for (const bool collapsed : {true, false}) {
        spring().isCollapsed = collapsed;
        controller().springDock().refreshSpringChrome();
        EXPECT_EQ(mirror->bubbleView().springCount(), 2) << collapsed;
    }

    // The display unplugged takes its mirror.
    const QPointer<FanBubblePanel> held(mirror);
    changeScreens({leftDisplay});
    EXPECT_TRUE(mirrors().isEmpty());
    letDeferredDeletesRun();
    EXPECT_FALSE(held);
}

TEST_F(SpringChromeTest, ADisplayIsAnotherOneUnlessItIsTheHomeOrSharesItsName)
{
    formInBottomRightCorner();
    const ScreenInfo sameName{rightDisplay.frame, rightDisplay.visibleFrame, leftDisplay.name};
    const ScreenInfo unnamed{Rect(-1440, 0, 1440, 900), Rect(-1440, 0, 1440, 900), QString()};
    changeScreens({leftDisplay, sameName, unnamed});
    ASSERT_EQ(mirrors().size(), 1);
    expectMirrorNear(mirrors().constFirst()->origin(), {-panelSide, 0});
}

TEST_F(SpringChromeTest, MirrorsGoWhileTheSpringRevealsOnHoverOrHasNoLiveMember)
{
    formInBottomRightCorner();
    changeScreens({leftDisplay, rightDisplay});
    ASSERT_EQ(mirrors().size(), 1);

    spring().revealOnHover = true;
    controller().springDock().refreshSpringChrome();
    EXPECT_TRUE(mirrors().isEmpty());

    spring().revealOnHover = false;
    controller().springDock().syncSpringMirrorPanels();
    ASSERT_EQ(mirrors().size(), 1);
    const QPointer<FanBubblePanel> held(mirrors().constFirst());
    for (const SpringMemberRef &member : {first, second})
        delete controller().bubbles.noteBubblePanels.take(member.id()).data();
    controller().springDock().syncSpringMirrorPanels();
    EXPECT_TRUE(mirrors().isEmpty());
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->isOrderedIn());
}

TEST_F(SpringChromeTest, AClickOnAMirrorBringsTheFoldedSpringThereWithItsArrangedShape)
{
    FanBubblePanel &anchor = formInBottomRightCorner();
    changeScreens({leftDisplay, rightDisplay});
    ASSERT_EQ(mirrors().size(), 1);
    const QPointer<FanBubblePanel> clicked(mirrors().constFirst());
    const Point from = anchor.origin();
    const Point to = clicked->origin();
    spring().includesFan = true;
    spring().membersArranged = true;
    spring().fanArrangedOrigin = Point(1200, 300);
    controller().bubbles.noteBubbleOrigins.insert(first.id(), {1300, 200});
    const quint64 generation = spring().motionGeneration;

    // A mirror's own click: its index beyond the mirrors does nothing.
    controller().springDock().moveSpringToMirror(1);
    EXPECT_EQ(anchor.origin(), from);
    clicked->bubbleView().accessibilityPress();

    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    EXPECT_EQ(anchor.origin(), to);
    EXPECT_FALSE(spring().isCollapsed);
    EXPECT_GT(spring().motionGeneration, generation);
    for (const SpringMemberRef &member : {first, second})
        EXPECT_EQ(controller().bubbles.noteBubblePanels.value(member.id())->origin(), to);
    EXPECT_EQ(fan->origin(), to);
    EXPECT_EQ(controller().bubbles.rememberedOrigin(first.id()), Point(1300 + dx, 200 + dy));
    EXPECT_EQ(controller().bubbles.rememberedOrigin(second.id()), Point(400 + dx, 300 + dy));
    EXPECT_EQ(spring().fanArrangedOrigin, Point(1200 + dx, 300 + dy));

    // The display it left now has the mirror, at the anchor's new relative place.
    ASSERT_EQ(mirrors().size(), 1);
    expectMirrorNear(mirrors().constFirst()->origin(), {1440 - panelSide, 0});
}

TEST_F(SpringChromeTest, AnUnfoldedSpringAwayFromItsHomeIsFoldedMovedAndUnfoldedForGood)
{
    FanBubblePanel &anchor = formInBottomRightCorner();
    changeScreens({leftDisplay, rightDisplay});
    ASSERT_EQ(mirrors().size(), 1);
    const Point to = mirrors().constFirst()->origin();
    // Standing in for a display that went away.
    springServices().setDisplacedBubbleHome(&anchor, Point{5000, 9});
    spring().arrangedHomesTemporarilyTranslated = true;
    controller().springDock().expandSpring();
    ASSERT_FALSE(spring().isCollapsed);

    mirrors().constFirst()->bubbleView().accessibilityPress();

    EXPECT_EQ(anchor.origin(), to);
    EXPECT_FALSE(spring().isCollapsed);
    // Where the user put it is its home now: nothing pulls it back or writes the old place.
    EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(&anchor));
    EXPECT_FALSE(spring().arrangedHomesTemporarilyTranslated);
}
