/*
 * Asks the dock where the Spring stands and what belongs to its column: the screen, the docked
 * panels with their origins, the frame around them and the zone that catches a drop. The tests
 * place panels and write the members, pins and fan flag straight into the Spring state, then query
 * again. The queries read that state live, so each step within a test builds on the changes before
 * it.
 */
#include "FormedSpring.h"
#include "StackFanBubbleFixture.h"
#include "model/stacks/SpringDockLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/fan/FanBubbleHost.h"

#include <gtest/gtest.h>

// Where the Spring stands and which panels make up its column, on the real controller with the
// window manager's own fan bubble over two displays side by side, L (the main one) and R.
namespace {

// L loses 25 points of its height to a panel, 900 against 875, so its full and its usable frame
// can be told apart. R starts where L ends and reaches to x = 1440 + 1280 = 2720.
const ScreenInfo leftDisplay{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("L")};
const ScreenInfo rightDisplay{Rect(1440, 0, 1280, 800), Rect(1440, 0, 1280, 800), QStringLiteral("R")};

class SpringMembersQueriesTest : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        // Set before the launch, so that the window manager starts with both displays and with L
        // as the main one.
        screens = {{leftDisplay, rightDisplay}, 0, {10, 10}};
        launchWithFanBubble();
    }

    SpringController &spring() { return controller().springState(); }

    // Collects the addresses, so a comparison checks the very panels and their order. The list
    // owns none of them.
    static QList<QWidget *> windowsOf(const QList<SpringColumnPanel> &column)
    {
        QList<QWidget *> windows;
        for (const SpringColumnPanel &panel : column)
            windows.append(&panel.window());
        return windows;
    }
};

} // namespace

TEST_F(SpringMembersQueriesTest, TheSpringStandsOnTheScreenOfItsShownAnchorElseOnTheMainOne)
{
    StackController &stacks = controller();
    fan->setOrigin({2000, 300});
    fan->orderFront();
    EXPECT_EQ(stacks.springDock().springScreen(), rightDisplay)
        << "no Spring: the fan bubble's screen";

    const FormedSpring formed(stacks, scheduler);
    FanBubblePanel &anchor = formed.anchor();
    anchor.setOrigin({2000, 300});
    // The fan bubble is still shown on R at this point. Once a Spring stands its anchor decides,
    // and a hidden one falls back to the main screen.
    EXPECT_EQ(stacks.springDock().springScreen(), leftDisplay) << "a hidden anchor stands nowhere";
    anchor.orderFront();
    EXPECT_EQ(stacks.springDock().springScreen(), rightDisplay);
    // The full frame counts: R has no panel at its top.
    anchor.setOrigin({100, 860});
    EXPECT_EQ(stacks.springDock().springScreen(), leftDisplay);
    anchor.setOrigin({5000, 300});
    EXPECT_EQ(stacks.springDock().springScreen(), leftDisplay) << "off every screen";
    screens.mainIndex = std::nullopt;
    EXPECT_EQ(stacks.springDock().springScreen(), leftDisplay) << "no main screen: the first";
    // With no screen left there is no first one to fall back to, and the answer is an empty
    // ScreenInfo.
    screens.screens.clear();
    EXPECT_EQ(stacks.springDock().springScreen(), ScreenInfo{});
}

TEST_F(SpringMembersQueriesTest, TheColumnIsTheFanBubbleThenTheDockedMembersBubbles)
{
    StackController &stacks = controller();
    const QUuid remembered = QUuid::createUuid();
    const QUuid pinned = QUuid::createUuid();
    const QUuid unremembered = QUuid::createUuid();
    StackBubblePanel &first = noteBubble({100, 100}, remembered);
    noteBubble({100, 164.2}, pinned);
    StackBubblePanel &third = noteBubble({100, 228.4}, unremembered);
    // Differs from the panel's place at {100, 100}, so the result shows that a remembered origin
    // wins over the panel's own.
    stacks.bubbles.noteBubbleOrigins.insert(remembered, {90, 90});
    stacks.bubbles.noteBubbleOrigins.remove(unremembered);
    NoteStack *stack = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    StackBubblePanel &stackPanel = stackBubble(*stack, {100, 292.6});
    stack->bubbleOrigin = std::nullopt;
    const SpringMemberRef pin = SpringMemberRef::note(pinned);
    // Of the five members the pinned one and the one without a bubble drop out, which leaves
    // three. The stack at 292.6 comes before the note at 228.4, so the order is that of the
    // members and not of their heights.
    const FormedSpring formed(stacks, scheduler,
                              {SpringMemberRef::note(remembered), pin,
                               SpringMemberRef::note(QUuid::createUuid()),
                               SpringMemberRef::stack(*stack), SpringMemberRef::note(unremembered)});
    spring().pinnedMembers = {pin};

    const QList<SpringDockedPanel> docked = stacks.springDock().dockedMemberPanels();
    ASSERT_EQ(docked.size(), 3) << "neither the pinned member nor one without a bubble";
    EXPECT_EQ(docked.at(0).panel, &first);
    EXPECT_EQ(docked.at(0).origin, Point(90, 90));
    EXPECT_EQ(docked.at(1).panel, &stackPanel);
    EXPECT_EQ(docked.at(1).origin, Point(100, 292.6)) << "the panel's own without one";
    EXPECT_EQ(docked.at(1).member.stackObject(), stack);
    EXPECT_EQ(docked.at(2).panel, &third);
    EXPECT_EQ(docked.at(2).origin, Point(100, 228.4));

    EXPECT_EQ(windowsOf(stacks.springDock().springColumnPanels()),
              (QList<QWidget *>{&first, &stackPanel, &third}));
    spring().includesFan = true;
    const QList<SpringColumnPanel> column = stacks.springDock().springColumnPanels();
    EXPECT_EQ(windowsOf(column), (QList<QWidget *>{fan, &first, &stackPanel, &third}));
    EXPECT_FALSE(column.first().member()) << "the fan bubble remembers no member origin";
    EXPECT_EQ(column.at(1).member(), std::optional(SpringMemberRef::note(remembered)));

    // The fan flag is independent of the members, so an emptied Spring still has the fan bubble as
    // its column.
    spring().setMembers({});
    EXPECT_EQ(windowsOf(stacks.springDock().springColumnPanels()), QList<QWidget *>{fan});
    desktop->room<FanBubbleHost>().hideFanBubble();
    EXPECT_TRUE(stacks.springDock().springColumnPanels().isEmpty())
        << "included, but no fan bubble stands";
}

TEST_F(SpringMembersQueriesTest, TheColumnFrameUnitesTheAnchorWithEveryColumnPanel)
{
    StackController &stacks = controller();
    EXPECT_FALSE(stacks.springDock().springColumnFrame());
    const QUuid note = QUuid::createUuid();
    noteBubble({16, 80.2}, note);
    fan->setOrigin({16, 144.4});
    const FormedSpring formed(stacks, scheduler, {SpringMemberRef::note(note)});
    formed.anchor().setOrigin({16, 16});

    // The note's bubble ends at 80.2 + 67.2 = 147.4, which is 131.4 above the anchor's 16. The fan
    // bubble already stands at 144.4 but counts once it is included: 144.4 + 67.2 − 16 = 195.6.
    EXPECT_EQ(stacks.springDock().springColumnFrame(), Rect(16, 16, 67.2, 64.2 + 67.2));
    spring().includesFan = true;
    EXPECT_EQ(stacks.springDock().springColumnFrame(), Rect(16, 16, 67.2, 2 * 64.2 + 67.2));
}

TEST_F(SpringMembersQueriesTest, TheCatchZoneCoversTheColumnsSlotsWithinReachOfSlotZero)
{
    StackController &stacks = controller();
    const FormedSpring formed(stacks, scheduler);
    const Point slot = stacks.stackBubbles()
                           .springDockLayout(stacks.springDock().springScreen(), {}, true)
                           .slotOrigin(0);
    // Takes offsets from slot zero. Without a tolerance the zone uses its own reach along the
    // column.
    const auto caught = [&](double dx, double dy, std::optional<double> tolerance = {}) {
        return stacks.springDock().isInSpringCatchZone({slot.x + dx, slot.y + dy}, tolerance);
    };
    // An empty Spring still has its first slot.
    EXPECT_TRUE(caught(0, 0));
    // Along the column the reach includes 47.88, while across it ends just before that value.
    EXPECT_TRUE(caught(47.87, -47.88));
    EXPECT_TRUE(caught(-47.87, 47.88));
    EXPECT_FALSE(caught(47.88, 0)) << "across, the reach is exclusive";
    EXPECT_FALSE(caught(0, 47.89));
    EXPECT_FALSE(caught(0, -47.89));
    // A given tolerance replaces the reach along the column and can narrow it as well: 10 is still
    // caught, 10.01 is not.
    EXPECT_TRUE(caught(0, 10, 10));
    EXPECT_FALSE(caught(0, 10.01, 10));
    EXPECT_FALSE(caught(47.88, 0, 100)) << "the tolerance is only along the column";

    // Two docked members, one pinned, and the fan bubble: three slots up.
    QList<SpringMemberRef> members;
    // The bubbles stand far from the column, so the zone must come from the number of slots and
    // not from where the panels are.
    for (int i = 0; i < 3; ++i) {
        const QUuid note = QUuid::createUuid();
        noteBubble({500, 500}, note);
        members.append(SpringMemberRef::note(note));
    }
    spring().setMembers(members);
    spring().pinnedMembers = {members.first()};
    spring().includesFan = true;
    // Three slots put the top one at 2 × 64.2 = 128.4, and the zone ends 47.88 above it, at
    // 176.28. If the pinned member counted, the top slot would be at 192.6 and the next point
    // would be caught.
    EXPECT_TRUE(caught(0, 2 * 64.2 + 47.87));
    EXPECT_FALSE(caught(0, 2 * 64.2 + 47.89)) << "the pinned member takes no slot";
    // The zone grows upwards with the slots. Its lower end stays tied to slot zero.
    EXPECT_FALSE(caught(0, -47.89));
}
