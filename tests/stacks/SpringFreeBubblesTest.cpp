#include "FormedSpring.h"
#include "StackFanBubbleFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/popovers/BubbleTooltipController.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>
#include <map>

// The free bubbles, lowest first, and the Spring they form or are gathered into, on the real
// controller with bubbles registered as a collapse leaves them and the Spring switched on.
// Without the fan bubble unless a test shows it. What the anchor and docking do is theirs:
// these tests look at which bubbles become members, in which order, and which open again.
namespace {
class SpringFreeBubblesTest : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble([](AppPreferences &preferences) { preferences.springEnabled = true; });
        desktop->room<FanBubbleHost>().hideFanBubble();
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        StackFanBubbleFixture::TearDown();
    }

    // Still a bubble on the desktop, not opened again.
    bool hasBubble(const SpringMemberRef &ref)
    {
        if (ref.isStack())
            return ref.stackObject()->isCollapsed;
        return controller().bubbles.noteBubblePanels.contains(ref.id());
    }

    SpringController &spring() { return controller().springState(); }
};

} // namespace

TEST_F(SpringFreeBubblesTest, TheCandidatesAreTheFreeBubblesLowestFirst)
{
    StackController &stacks = controller();
    const SpringMemberRef high = noteMember({100, 300});
    // It belongs lower than where a slide has it now.
    const SpringMemberRef sliding = noteMember({200, 100});
    stacks.bubbles.noteBubblePanels.value(sliding.id())->setOrigin({200, 600});
    // One height: the note before the stack.
    const SpringMemberRef stackLevel = stackMember({300, 200});
    const SpringMemberRef noteLevel = noteMember({400, 200});
    // No remembered origin: it sorts by its panel.
    const SpringMemberRef unplaced = stackMember({500, 50});
    unplaced.stackObject()->bubbleOrigin.reset();
    // Its stack is open again; the bubble waits for the next collapse.
    const SpringMemberRef expanded = stackMember({600, 10});
    expanded.stackObject()->isCollapsed = false;
    const SpringMemberRef member = noteMember({700, 10});
    const SpringMemberRef pinned = noteMember({800, 20});
    const FormedSpring formed(stacks, scheduler, {member, pinned});
    spring().pinnedMembers = {pinned};

    EXPECT_EQ(stacks.springDock().springFormationCandidates(),
              (QList{unplaced, sliding, noteLevel, stackLevel, high}));
    EXPECT_TRUE(stacks.springDock().hasFreeBubbles());

    spring().setMembers({member, pinned, high, sliding, noteLevel});
    EXPECT_EQ(stacks.springDock().springFormationCandidates(), (QList{unplaced, stackLevel}));
    EXPECT_TRUE(stacks.springDock().hasFreeBubbles()) << "a stack alone is free";
    spring().setMembers({member, pinned, high, sliding, noteLevel, stackLevel, unplaced});
    EXPECT_TRUE(stacks.springDock().springFormationCandidates().isEmpty());
    EXPECT_FALSE(stacks.springDock().hasFreeBubbles());
}

TEST_F(SpringFreeBubblesTest, OfTwelveFreeBubblesTheTenLowestFormTheSpringAndTheTwoHighestOpen)
{
    // Made in an order of their own: the heights decide.
    std::map<int, SpringMemberRef> byHeight;
    for (const int i : {7, 2, 10, 0, 5, 9, 1, 4, 8, 3, 6})
        byHeight.emplace(i, noteMember({100.0 + 60 * (i % 3), 100.0 + 60 * i}));
    byHeight.emplace(11, stackMember({400, 900}));
    QList<SpringMemberRef> lowestFirst;
    for (const auto &[height, ref] : byHeight)
        lowestFirst.append(ref);

    controller().springDock().formSpringFromFreeBubbles(false);
    EXPECT_EQ(spring().members(), lowestFirst.first(10));
    EXPECT_FALSE(spring().includesFan);
    for (const SpringMemberRef &ref : lowestFirst.first(10))
        EXPECT_TRUE(hasBubble(ref));
    EXPECT_FALSE(hasBubble(lowestFirst.at(10))) << "the note opens";
    EXPECT_FALSE(hasBubble(lowestFirst.at(11))) << "the stack opens";
}

TEST_F(SpringFreeBubblesTest, TheShownFanBubbleLeadsTheNewSpringAndTakesNoMembersPlace)
{
    showFanBubble();
    springServices().resetFanReveal();
    fan->setAlpha(1);
    fan->orderFront();
    QList<SpringMemberRef> lowestFirst;
    for (int i = 0; i < 11; ++i)
        lowestFirst.append(noteMember({100, 100.0 + 60 * i}));

    controller().springDock().formSpringFromFreeBubbles(true);
    EXPECT_EQ(spring().members(), lowestFirst.first(10));
    EXPECT_TRUE(spring().includesFan);
    EXPECT_FALSE(hasBubble(lowestFirst.at(10)));
}

// Faded out for its edge reveal the bubble is out of sight, yet it stands at its corner.
TEST_F(SpringFreeBubblesTest, AFanBubbleWaitingForItsEdgeRevealLeadsTheNewSpringToo)
{
    showFanBubble();
    ASSERT_TRUE(springServices().isFanParkedForReveal());
    const SpringMemberRef note = noteMember({100, 100});

    controller().springDock().formSpringFromFreeBubbles(true);
    EXPECT_EQ(spring().members(), QList{note});
    EXPECT_TRUE(spring().includesFan);
}

TEST_F(SpringFreeBubblesTest, GatheringFormsASpringOnlyWithTheSpringOn)
{
    StackController &stacks = controller();
    const SpringMemberRef high = stackMember({100, 300});
    const SpringMemberRef low = noteMember({100, 100});

    AppPreferences preferences = store->preferences();
    preferences.springEnabled = false;
    store->setPreferences(preferences);
    stacks.springDock().gatherFreeBubblesIntoSpring();
    EXPECT_TRUE(spring().members().isEmpty());
    EXPECT_TRUE(hasBubble(low) && hasBubble(high));

    preferences.springEnabled = true;
    store->setPreferences(preferences);
    stacks.springDock().gatherFreeBubblesIntoSpring();
    EXPECT_EQ(spring().members(), (QList{low, high}));
}

TEST_F(SpringFreeBubblesTest, BubblesAFullSpringHasNoRoomForOpenAgain)
{
    StackController &stacks = controller();
    QList<SpringMemberRef> members;
    for (int i = 0; i < 10; ++i)
        members.append(stackMember({100, 100.0 + 60 * i}));
    const FormedSpring formed(stacks, scheduler, members);
    const SpringMemberRef note = noteMember({300, 100});
    const SpringMemberRef stack = stackMember({300, 200});

    stacks.springDock().gatherFreeBubblesIntoSpring();
    EXPECT_EQ(spring().members(), members);
    EXPECT_FALSE(hasBubble(note));
    EXPECT_FALSE(hasBubble(stack));
    for (const SpringMemberRef &member : std::as_const(members))
        EXPECT_TRUE(hasBubble(member));
}

TEST_F(SpringFreeBubblesTest, AnAutomaticRunFormsOnlyWhileThereIsSomethingToForm)
{
    StackController &stacks = controller();
    stacks.springDock().runSpringAutoFormation();
    EXPECT_TRUE(spring().members().isEmpty()) << "no free bubble";

    const SpringMemberRef member = noteMember({100, 100});
    const SpringMemberRef free = noteMember({200, 200});
    {
        const FormedSpring formed(stacks, scheduler, {member});
        stacks.springDock().runSpringAutoFormation();
        EXPECT_EQ(spring().members(), QList{member}) << "a Spring stands";
        EXPECT_TRUE(hasBubble(free));
    }
    spring().setMembers({});
    stacks.springDock().runSpringAutoFormation();
    EXPECT_EQ(spring().members(), (QList{member, free}));
}
