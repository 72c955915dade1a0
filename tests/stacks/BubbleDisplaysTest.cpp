#include "BubblesFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/placement/DisplayRecovery.h"

namespace {

const ScreenInfo leftMonitor{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("L")};
const ScreenInfo rightMonitor{{1440, 0, 1440, 900}, {1440, 0, 1440, 875}, QStringLiteral("R")};

} // namespace

// Bubbles across display changes through the real window manager's display pass and gathering,
// on the real controller.
class BubbleDisplaysTest : public BubblesFixture
{
protected:
    void SetUp() override
    {
        BubblesFixture::SetUp();
        // The pointer rests on L.
        screens = ScreenLayout{{leftMonitor, rightMonitor}, 0, Point(10, 10)};
        startStacks();
    }

    Point slot(const ScreenInfo &screen, int index)
    {
        return controller().stackBubbles().cornerBubbleSlot(screen, index);
    }

    std::optional<Point> displacedHome(const StackBubblePanel &panel)
    {
        const auto home = controller().bubbles.displacedBubbleHomes.constFind(&panel);
        return home == controller().bubbles.displacedBubbleHomes.cend()
                   ? std::nullopt
                   : std::optional<Point>(*home);
    }

    // Lowest first, as the corner column's slots climb from the bottom-left corner.
    static QList<Point> originsOf(const QList<StackBubblePanel *> &bubbles)
    {
        QList<Point> origins;
        for (const StackBubblePanel *panel : bubbles)
            origins.append(panel->origin());
        std::ranges::sort(origins, {}, [](Point point) { return std::pair(point.y, point.x); });
        return origins;
    }
};

TEST_F(BubbleDisplaysTest, BubblesOfAnUnpluggedDisplayWaitInTheCornerColumnAndComeHome)
{
    const Point homes[] = {{1600, 300}, {2000, 500}, {2600, 100}};
    QList<StackBubblePanel *> onRight;
    for (const Point home : homes)
        onRight.append(&noteBubble(home));
    StackBubblePanel &onLeft = noteBubble({400, 400});

    changeScreens({leftMonitor});
    EXPECT_EQ(originsOf(onRight),
              (QList<Point>{slot(leftMonitor, 0), slot(leftMonitor, 1), slot(leftMonitor, 2)}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(displacedHome(*onRight[i]), homes[i]);
        // The remembered origin stays the home.
        EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(
                      *onRight[i]->bubbleView().bubbledNoteID()),
                  homes[i]);
    }
    EXPECT_EQ(onLeft.origin(), Point(400, 400));
    EXPECT_FALSE(displacedHome(onLeft));

    // A bubble displaced later lines up after those still waiting; they stay where they are.
    StackBubblePanel &later = noteBubble({1800, 200});
    const QList<Point> waiting = originsOf(onRight);
    changeScreens({leftMonitor});
    EXPECT_EQ(later.origin(), slot(leftMonitor, 3));
    EXPECT_EQ(originsOf(onRight), waiting);

    // Without the preference the bubbles stay in the column when R comes back.
    setReturnHome(false);
    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(later.origin(), slot(leftMonitor, 3));
    EXPECT_EQ(controller().bubbles.displacedBubbleHomes.size(), 4);

    setReturnHome(true);
    changeScreens({leftMonitor, rightMonitor});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(onRight[i]->origin(), homes[i]);
    EXPECT_EQ(later.origin(), Point(1800, 200));
    EXPECT_TRUE(controller().bubbles.displacedBubbleHomes.isEmpty());
}

TEST_F(BubbleDisplaysTest, AHomeNoScreenHoldsKeepsTheBubbleWaitingAndNoScreenMovesNothing)
{
    StackBubblePanel &panel = noteBubble({1600, 300});
    NoteStack &stack = *registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    StackBubblePanel &collapsed = stackBubble(stack, {2200, 600});

    changeScreens({leftMonitor});
    EXPECT_EQ(panel.origin(), slot(leftMonitor, 0));
    EXPECT_EQ(collapsed.origin(), slot(leftMonitor, 1));
    EXPECT_EQ(displacedHome(collapsed), Point(2200, 600));
    EXPECT_EQ(stack.bubbleOrigin, Point(2200, 600));

    // R comes back to the left of L: the old homes lie on no screen and the bubbles wait on.
    const ScreenInfo movedRight{{-1440, 0, 1440, 900}, {-1440, 0, 1440, 875}, QStringLiteral("R")};
    changeScreens({leftMonitor, movedRight});
    EXPECT_EQ(panel.origin(), slot(leftMonitor, 0));
    EXPECT_EQ(displacedHome(panel), Point(1600, 300));

    // With no screen at all nothing moves.
    screens.screens.clear();
    controller().stackBubbles().displaceOffscreenBubbles();
    EXPECT_EQ(panel.origin(), slot(leftMonitor, 0));

    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(panel.origin(), Point(1600, 300));
    EXPECT_EQ(collapsed.origin(), Point(2200, 600));
    EXPECT_TRUE(controller().bubbles.displacedBubbleHomes.isEmpty());
}

TEST_F(BubbleDisplaysTest, GatheringLinesUpTheVisibleBubblesAndKeepsTheirNewPlaces)
{
    StackBubblePanel &onRight = noteBubble({1600, 300});
    StackBubblePanel &hidden = noteBubble({2000, 500});
    hidden.orderOut();
    NoteStack &stack = *registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    StackBubblePanel &collapsed = stackBubble(stack, {2200, 600});
    EXPECT_EQ(controller().stackBubbles().visibleBubblePanels(),
              (QList<StackBubblePanel *>{&onRight, &collapsed}));
    EXPECT_EQ(desktop->room<DisplayRecovery>().noteCountsOnScreen(leftMonitor).bubbles, 0);

    // A bubble still waiting for R is gathered too, and waits no more; a hidden one is left.
    changeScreens({leftMonitor});
    ASSERT_TRUE(displacedHome(onRight));
    const Point hiddenWaits = hidden.origin();
    const qint64 saves = controller().persistence.scheduledSaveRequests;
    desktop->room<DisplayRecovery>().gatherNotes(leftMonitor);
    EXPECT_EQ(onRight.origin(), slot(leftMonitor, 0));
    EXPECT_EQ(collapsed.origin(), slot(leftMonitor, 1));
    EXPECT_EQ(hidden.origin(), hiddenWaits);
    EXPECT_EQ(displacedHome(hidden), Point(2000, 500));
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(
                  *onRight.bubbleView().bubbledNoteID()),
              slot(leftMonitor, 0));
    EXPECT_EQ(stack.bubbleOrigin, slot(leftMonitor, 1));
    EXPECT_FALSE(displacedHome(onRight));
    EXPECT_GT(controller().persistence.scheduledSaveRequests, saves);
    EXPECT_EQ(desktop->room<DisplayRecovery>().noteCountsOnScreen(leftMonitor).bubbles, 2);

    // R's return does not take them back.
    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(onRight.origin(), slot(leftMonitor, 0));

    onRight.orderOut();
    collapsed.orderOut();
    EXPECT_TRUE(controller().stackBubbles().visibleBubblePanels().isEmpty());
}
