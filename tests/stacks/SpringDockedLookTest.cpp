#include "SpringColumnFixture.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "stacks/StackController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <QtGui/QEnterEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

// The remove buttons of the Spring's bubbles on the real controller: which bubbles offer one,
// the side it takes, the dwell before it shows, and the fan bubble's.

class SpringDockedLookTest : public SpringColumnFixture
{
protected:
    void TearDown() override
    {
        AccessibilitySettings::setReduceMotion(false);
        SpringColumnFixture::TearDown();
    }

    // The pointer comes to rest on the bubble's disc.
    static void hover(StackBubbleView &view)
    {
        const QPointF onDisc(27, 40);
        QEnterEvent event(onDisc, onDisc, view.mapToGlobal(onDisc));
        QApplication::sendEvent(&view, &event);
        ASSERT_TRUE(view.isHovered());
    }

    static double removeXLeft(const StackBubbleView &view)
    {
        return view.removeXButton().frame.x();
    }

    // Where the anchor stands on the right half of the 1440-point screen.
    static constexpr Point rightCorner{1440 - 16 - 53.2, 16};
};

TEST_F(SpringDockedLookTest, AFoldedSpringKeepsTheButtonOnlyOnPinnedBubbles)
{
    SpringController &spring = formSpring();
    const SpringMemberRef docked = noteMember();
    const SpringMemberRef pinned = stackMember();
    spring.setMembers({docked, pinned});
    spring.pinnedMembers = {pinned};
    struct Case
    {
        const char *name;
        bool formed;
        bool collapsed;
        bool dockedEnabled;
    };
    for (const Case &c : {Case{"unfolded", true, false, true}, Case{"folded", true, true, false},
                          Case{"no anchor", false, false, false}}) {
        SCOPED_TRACE(c.name);
        spring.panel = c.formed ? anchor.data() : nullptr;
        spring.isCollapsed = c.collapsed;
        controller().springDock().applyDockedLook();
        EXPECT_EQ(bubbleOf(docked).bubbleView().removeXEnabled(), c.dockedEnabled);
        EXPECT_TRUE(bubbleOf(pinned).bubbleView().removeXEnabled());
    }
}

TEST_F(SpringDockedLookTest, TheButtonShowsAfterTheDwellAndACollapseMakesTheNextHoverWaitAgain)
{
    AccessibilitySettings::setReduceMotion(true);
    SpringController &spring = formSpring();
    const SpringMemberRef member = noteMember();
    spring.setMembers({member});
    StackBubbleView &view = bubbleOf(member).bubbleView();
    controller().springDock().applyDockedLook();
    hover(view);

    // A refresh during the dwell does not start it again.
    scheduler.advanceSeconds(0.5);
    controller().springDock().applyDockedLook();
    scheduler.advanceSeconds(0.34);
    EXPECT_EQ(view.removeXButton().alpha, 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(view.removeXButton().alpha, 1);

    // Folding hides it and forgets the dwell that had elapsed.
    spring.isCollapsed = true;
    controller().springDock().applyDockedLook();
    EXPECT_EQ(view.removeXButton().alpha, 0);
    spring.isCollapsed = false;
    controller().springDock().applyDockedLook();
    EXPECT_EQ(view.removeXButton().alpha, 0);

    // Folding during a dwell cancels it: the wait starts over at the unfolding.
    scheduler.advanceSeconds(0.5);
    spring.isCollapsed = true;
    controller().springDock().applyDockedLook();
    spring.isCollapsed = false;
    controller().springDock().applyDockedLook();
    scheduler.advanceSeconds(0.84);
    EXPECT_EQ(view.removeXButton().alpha, 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(view.removeXButton().alpha, 1);
}

TEST_F(SpringDockedLookTest, TheButtonMovesToTheEdgeTheSpringStandsAt)
{
    SpringController &spring = formSpring(rightCorner);
    const SpringMemberRef note = noteMember();
    const SpringMemberRef stack = stackMember();
    spring.setMembers({note, stack});
    controller().springDock().applyDockedLook();
    EXPECT_EQ(removeXLeft(bubbleOf(note).bubbleView()), 35.7);
    EXPECT_EQ(removeXLeft(bubbleOf(stack).bubbleView()), 35.7);
    EXPECT_FALSE(fan->bubbleView().removeXOnLeft());

    // Crossing into the left half, and a second refresh that changes nothing.
    anchor->setOrigin({16, 16});
    for (int refresh = 0; refresh < 2; ++refresh) {
        controller().springDock().applyDockedLook();
        EXPECT_EQ(removeXLeft(bubbleOf(note).bubbleView()), 0.5);
        EXPECT_EQ(removeXLeft(bubbleOf(stack).bubbleView()), 0.5);
        EXPECT_TRUE(bubbleOf(note).bubbleView().removeXEnabled());
        EXPECT_TRUE(fan->bubbleView().removeXOnLeft());
    }
}

TEST_F(SpringDockedLookTest, TheFanBubbleOffersItsButtonOnlyWhileACollapseAloneHoldsItInTheColumn)
{
    SpringController &spring = formSpring();
    spring.setMembers({noteMember()});
    // Held first: once "Always Show Bubble" is off nothing else keeps the fan bubble.
    desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(true);
    AppPreferences preferences = store->preferences();
    preferences.alwaysShowFanBubble = false;
    store->setPreferences(preferences);
    showFanBubble();
    ASSERT_TRUE(fan);

    struct Case
    {
        const char *name;
        bool alwaysShow;
        bool held;
        bool collapsed;
        bool includesFan;
        bool offered;
    };
    const Case cases[] = {
        {"held in an unfolded column", false, true, false, true, true},
        {"always shown", true, true, false, true, false},
        {"not held", false, false, false, true, false},
        {"folded", false, true, true, true, false},
        {"not in the column", false, true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        preferences.alwaysShowFanBubble = c.alwaysShow;
        store->setPreferences(preferences);
        desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(c.held);
        spring.isCollapsed = c.collapsed;
        spring.includesFan = c.includesFan;
        // What the window manager asks after updating the fan bubble; its update itself would
        // dock a held bubble the column lacks.
        springServices().refreshSpringBubbleControls();
        ASSERT_TRUE(fan);
        EXPECT_EQ(fan->bubbleView().removeXEnabled(), c.offered);
    }
}
