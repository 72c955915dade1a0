#include "SpringColumnFixture.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

// The window manager's fan bubble in the Spring on the real controller: joining the column at
// slot 0 or hidden behind a folded anchor, leaving it, the Fan view closing into it, its remove
// button, and the free bubbles that make room for it only while no Spring exists.
class SpringFanTest : public SpringColumnFixture
{
protected:
    void setAlwaysShowFanBubble(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.alwaysShowFanBubble = on;
        store->setPreferences(preferences);
    }

    Point memberOrigin(const SpringMemberRef &member)
    {
        StackBubblePanel *panel = controller().springDock().springMemberBubblePanel(member);
        EXPECT_TRUE(panel);
        return panel ? panel->origin() : Point();
    }

    // An unfolded Spring of two members laid out in their slots.
    SpringController &unfoldedSpringOfTwo(Point at = {16, 16})
    {
        SpringController &spring = formSpring(at);
        members = {noteMember(), noteMember()};
        spring.setMembers(members);
        controller().springDock().relayoutSpring();
        return spring;
    }

    QList<SpringMemberRef> members;
};

TEST_F(SpringFanTest, AnUnfoldedSpringTakesTheFanBubbleAtSlotZeroAndGivesTheSlotBack)
{
    SpringController &spring = unfoldedSpringOfTwo();
    ASSERT_EQ(memberOrigin(members.at(0)), slot(0));
    fan->setAlpha(0.3);

    controller().springDock().includeFanInSpring();
    ASSERT_TRUE(spring.includesFan);
    EXPECT_EQ(fan->origin(), slot(0));
    EXPECT_TRUE(fan->isOrderedIn());
    EXPECT_EQ(fan->alpha(), 1);
    EXPECT_EQ(memberOrigin(members.at(0)), slot(1));
    EXPECT_EQ(memberOrigin(members.at(1)), slot(2));

    // Nothing keeps the bubble on screen once it leaves: it goes, the members close up.
    setAlwaysShowFanBubble(false);
    spring.fanArrangedOrigin = Point(300, 300);
    controller().springDock().removeFanFromSpring();
    EXPECT_FALSE(spring.includesFan);
    EXPECT_FALSE(spring.fanArrangedOrigin);
    EXPECT_EQ(memberOrigin(members.at(0)), slot(0));
    EXPECT_EQ(memberOrigin(members.at(1)), slot(1));
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel());
}

TEST_F(SpringFanTest, TheWindowManagersUpdateDocksABubbleItKeepsShownInTheSpring)
{
    SpringController &spring = unfoldedSpringOfTwo();
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    EXPECT_TRUE(spring.includesFan);
    EXPECT_EQ(fan->origin(), slot(0));
}

TEST_F(SpringFanTest, AFoldedSpringHidesTheFanBubbleBehindItsAnchorAndCountsIt)
{
    SpringController &spring = unfoldedSpringOfTwo();
    spring.isCollapsed = true;

    controller().springDock().includeFanInSpring();
    ASSERT_TRUE(spring.includesFan);
    EXPECT_EQ(fan->origin(), anchor->origin());
    EXPECT_FALSE(fan->isOrderedIn());
    EXPECT_EQ(anchor->bubbleView().springCount(), 3);

    // The folded column is left as it is when the bubble leaves; the badge drops it.
    setAlwaysShowFanBubble(false);
    const Point firstMember = memberOrigin(members.at(0));
    controller().springDock().removeFanFromSpring();
    EXPECT_FALSE(spring.includesFan);
    EXPECT_EQ(memberOrigin(members.at(0)), firstMember);
    EXPECT_EQ(anchor->bubbleView().springCount(), 2);
}

TEST_F(SpringFanTest, TheFanViewClosingBringsTheFanBubbleIntoASpringThatLacksIt)
{
    // Without a Spring the bubble stays at its corner.
    const Point corner = fan->origin();
    desktop->room<FanBubbleHost>().collapseFullPictureToFanBubble();
    EXPECT_EQ(fan->origin(), corner);
    EXPECT_TRUE(fan->isOrderedIn());

    // A folded Spring takes it behind the anchor and, with motion allowed, flourishes.
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(testing::Message() << "reduce motion " << reduce);
        reduceMotion = reduce;
        SpringController &spring = unfoldedSpringOfTwo();
        spring.isCollapsed = true;
        spring.includesFan = false;
        spring.flourishActive = false;
        desktop->room<FanBubbleHost>().collapseFullPictureToFanBubble();
        EXPECT_TRUE(spring.includesFan);
        EXPECT_EQ(spring.flourishActive, !reduce);
        delete anchor.data();
        showFanBubble();
    }
}

TEST_F(SpringFanTest, TheRemoveButtonLetsGoOnlyOfABubbleACollapseHoldsInAnUnfoldedSpring)
{
    struct Case
    {
        const char *name;
        bool alwaysShow;
        bool held;
        bool collapsed;
    };
    for (const Case c :
         {Case{"always shown", true, true, false},
          Case{"not held by a collapse", false, false, false}, Case{"folded", false, true, true}}) {
        SCOPED_TRACE(c.name);
        SpringController &spring = unfoldedSpringOfTwo();
        controller().springDock().includeFanInSpring();
        ASSERT_TRUE(spring.includesFan);
        setAlwaysShowFanBubble(c.alwaysShow);
        desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(c.held);
        spring.isCollapsed = c.collapsed;

        fan->bubbleView().callbacks().onRemoveFromSpring();
        EXPECT_TRUE(spring.includesFan);
        EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubbleHeldByCollapse(), c.held);
        EXPECT_TRUE(desktop->room<FanBubbleHost>().fanBubblePanel());
        spring.includesFan = false;
        delete anchor.data();
        setAlwaysShowFanBubble(true);
        showFanBubble();
    }
}

TEST_F(SpringFanTest, ThePressedRemoveButtonTakesTheFanBubbleOutAndGreysOutOnItsSide)
{
    // On the right half of the 1440-point screen the button faces left no more.
    SpringController &spring = unfoldedSpringOfTwo({1370, 16});
    controller().springDock().includeFanInSpring();
    setAlwaysShowFanBubble(false);
    desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(true);
    const QPointer<FanBubblePanel> shown = fan;
    shown->bubbleView().setRemoveX(true, true);

    shown->bubbleView().callbacks().onRemoveFromSpring();
    EXPECT_FALSE(spring.includesFan);
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubbleHeldByCollapse());
    // Taken down, the panel goes once the event loop runs.
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel());
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->bubbleView().removeXEnabled());
    EXPECT_FALSE(shown->bubbleView().removeXOnLeft());
}

TEST_F(SpringFanTest, FreeBubblesMakeNoRoomForTheFanBubbleWhileASpringExists)
{
    const QUuid under = QUuid::createUuid();
    noteBubble(fan->origin(), under);
    formSpring({700, 16});
    springServices().moveBubblesOffFanBubble();
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(under), fan->origin());
}
