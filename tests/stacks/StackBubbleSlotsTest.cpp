#include "StacksFixture.h"
#include "model/bubbles/BubbleSlots.h"
#include "model/stacks/PileLayoutMath.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/FlightWindowFrames.h"

#include <QtWidgets/QWidget>
#include <limits>

// Bubble slots and seeded pile frames on the real controller and window manager; screens come
// from the fixture's layout, y upwards.
class StackBubbleSlotsTest : public StacksFixture
{
protected:
    const ScreenInfo left{{0, 0, 1440, 900}, {0, 0, 1440, 900}, QStringLiteral("L")};
    const ScreenInfo right{{1440, 0, 1440, 900}, {1440, 0, 1440, 900}, QStringLiteral("R")};

    void setCorner(FanBubbleCorner corner)
    {
        AppPreferences preferences = store->preferences();
        preferences.fanBubbleCorner = corner;
        store->setPreferences(preferences);
    }
};

TEST_F(StackBubbleSlotsTest, AnExpandedNotesPlaceStaysTakenInThePreferredCorner)
{
    startStacks();
    StackController &stacks = controller();
    EXPECT_EQ(stacks.stackBubbles().firstFreeBubbleSlot(left), Point(16, 16));

    // Collapsing another note does not land where an expanded note's bubble stood.
    stacks.bubbles.expandedBubbleSlots.insert(QUuid::createUuid(), {{16, 16}, std::nullopt});
    stacks.bubbles.expandedBubbleSlots.insert(
        QUuid::createUuid(), {{std::numeric_limits<double>::quiet_NaN(), 16}, std::nullopt});
    EXPECT_EQ(stacks.stackBubbles().occupiedBubbleOrigins(left), (QList<Point>{{16, 16}}));
    EXPECT_EQ(stacks.stackBubbles().firstFreeBubbleSlot(left), Point(16, 16 + 64.2));
    EXPECT_FALSE(stacks.stackBubbles().isBubbleSlotFree(left, {40, 40}));
    EXPECT_TRUE(stacks.stackBubbles().occupiedBubbleOrigins(right).isEmpty());

    setCorner(FanBubbleCorner::BottomRight);
    EXPECT_EQ(stacks.stackBubbles().firstFreeBubbleSlot(left), Point(1440 - 16 - 53.2, 16));
    EXPECT_TRUE(stacks.stackBubbles().springDockLayout(left, {}, true).growsLeft);
    EXPECT_EQ(stacks.stackBubbles().cornerBubbleSlot(right, 2),
              Point(2880 - 16 - 53.2, 16 + 2 * 64.2));
    // No Spring or fan bubble stands anywhere yet.
    EXPECT_FALSE(stacks.stackBubbles().overlapsFanBubble({16, 16}, 53.2));
    EXPECT_TRUE(stacks.stackBubbles()
                    .reservedSpringSlots(stacks.stackBubbles().springDockLayout(left, {}, true))
                    .isEmpty());
}

TEST_F(StackBubbleSlotsTest, BubblesGatherInTheCornerColumnAndGoHome)
{
    screens = {{left, right}, 0, {10, 10}};
    startStacks();
    StackController &stacks = controller();
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    FlightWindowFrames::setFrame(panel, {1600, 300, 67, 67});
    stacks.bubbles.displacedBubbleHomes.insert(&panel, {1600, 300});

    int index = 0;
    EXPECT_EQ(stacks.stackBubbles().placeBubbleAtCornerSlot(panel, left, index), Point(16, 16));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FlightWindowFrames::frameOf(panel), Rect(16, 16, 67, 67));
    EXPECT_FALSE(stacks.bubbles.displacedBubbleHomes.contains(&panel));

    // A home on no screen stays recorded and the panel where it is.
    stacks.bubbles.displacedBubbleHomes.insert(&panel, {5000, 300});
    EXPECT_FALSE(stacks.stackBubbles().restoreDisplacedBubbleHome(panel));
    EXPECT_EQ(FlightWindowFrames::frameOf(panel), Rect(16, 16, 67, 67));
    EXPECT_TRUE(stacks.bubbles.displacedBubbleHomes.contains(&panel));

    // Back on a screen: the panel goes home and waits no more.
    stacks.bubbles.displacedBubbleHomes.insert(&panel, {1600, 300});
    EXPECT_FALSE(stacks.stackBubbles().restoreDisplacedBubbleHome(panel));
    EXPECT_EQ(FlightWindowFrames::frameOf(panel), Rect(1600, 300, 67, 67));
    EXPECT_FALSE(stacks.bubbles.displacedBubbleHomes.contains(&panel));
}

TEST_F(StackBubbleSlotsTest, ASeededPileTakesTheFrontWindowsScreen)
{
    // The front member's window stands on R; the anchor lies on L.
    const NoteRecord front = note(QStringLiteral("front"), {1500, 100, 300, 300});
    const NoteRecord back = note(QStringLiteral("back"), {1600, 100, 300, 300});
    screens = {{left, right}, 0, {10, 10}};
    openNotes({front, back});
    StackController &stacks = controller();
    const QUuid other = QUuid::createUuid();
    stacks.setLayout({{other, Rect(1, 2, 3, 4)}});
    NoteStack *stack = makeStack({front.id, back.id});
    const std::optional<Rect> window = desktop->noteWindowFrame(front.id);

    stacks.stackBubbles().seedPileLayout(*stack, {100, 200, 300, 300});
    const double band = PileLayoutMath::titleBand(titleBandHeight(front.id));
    // Kept 28 points inside R; the back member's top at the anchor's top.
    EXPECT_EQ(stacks.layout().value(back.id), Rect(1468, 200, 300, 300));
    EXPECT_EQ(stacks.layout().value(front.id), Rect(1468, 200 - band, 300, 300));
    EXPECT_EQ(stacks.layout().value(other), Rect(1, 2, 3, 4));
    EXPECT_EQ(desktop->noteWindowFrame(front.id), window);
}

TEST_F(StackBubbleSlotsTest, ASeededPileWithoutWindowsUsesTheMainScreenOrNothing)
{
    startStacks();
    StackController &stacks = controller();
    const QUuid front = QUuid::createUuid();
    const QUuid back = QUuid::createUuid();
    NoteStack *stack = makeStack({front, back});

    // The default band of 42.5 steps the pile; a 500-point anchor comes down to the cap.
    stacks.stackBubbles().seedPileLayout(*stack, {100, 100, 500, 300});
    EXPECT_EQ(stacks.layout().value(front), Rect(100, 57.5, 360, 300));
    EXPECT_EQ(stacks.layout().value(back), Rect(100, 100, 360, 300));

    stacks.setLayout({});
    screens = {};
    stacks.stackBubbles().seedPileLayout(*stack, {100, 100, 300, 300});
    EXPECT_TRUE(stacks.layout().isEmpty());
}
