#include "model/bubbles/BubbleSlots.h"
#include "model/values/ScreenLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const ScreenInfo sceneScreen{{0, 0, 1440, 1000}, {0, 0, 1440, 1000}, QStringLiteral("DP-1")};
constexpr double sceneStep = 64.2;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(BubbleSlotSceneTest, TheCornerGridOnAScreenAThousandHigh)
{
    BubbleSlotScene scene;
    const SpringDockLayout left = scene.anchoredLayout(sceneScreen);
    EXPECT_EQ(left.slotOrigin(0), Point(16, 16));
    EXPECT_EQ(left.rowsPerColumn, 15);
    EXPECT_EQ(left.slotOrigin(15), Point(16 + sceneStep, 16));

    scene.corner = FanBubbleCorner::BottomRight;
    const SpringDockLayout right = scene.anchoredLayout(sceneScreen);
    EXPECT_EQ(right.slotOrigin(0), Point(1440 - 16 - 53.2, 16));
    EXPECT_EQ(right.slotOrigin(15), Point(1440 - 16 - 53.2 - sceneStep, 16));
}

TEST(BubbleSlotSceneTest, WhatCountsAsTakenOnAScreen)
{
    BubbleSlotScene scene;
    // A note bubble counts shown or not; its place is what the scene lists.
    scene.noteBubbles = {{16, 16}};
    // A hidden fan bubble takes nothing; a formed Spring's anchor counts shown or not.
    scene.fanBubble = BubblePanelSnapshot{{400, 16, 53.2, 53.2}, false, 1};
    scene.springAnchor = BubblePanelSnapshot{{800, 16, 53.2, 53.2}, false, 1};
    scene.stackBubbles = {{16, 16 + sceneStep}};
    // An expanded note's place, and one on another sceneScreen.
    scene.expandedSlots = {{16, 16 + 2 * sceneStep}, {3000, 16}};
    EXPECT_EQ(scene.occupiedOrigins(sceneScreen),
              (QList<Point>{{16, 16}, {800, 16}, {16, 16 + sceneStep}, {16, 16 + 2 * sceneStep}}));
    EXPECT_EQ(scene.firstFreeSlot(sceneScreen), Point(16, 16 + 3 * sceneStep));

    // The full frame decides, not the visible frame.
    const ScreenInfo docked{{0, 0, 1440, 1000}, {0, 100, 1440, 900}, QStringLiteral("DP-1")};
    const BubbleSlotScene corner{.noteBubbles = {{16, 16}}};
    EXPECT_EQ(corner.occupiedOrigins(docked), (QList<Point>{{16, 16}}));
}

TEST(BubbleSlotSceneTest, HalfAStepApartOnBothAxesDecidesAFreePlace)
{
    BubbleSlotScene scene;
    scene.noteBubbles = {{100, 100}};
    EXPECT_FALSE(scene.isSlotFree(sceneScreen, {132.0, 132.0}));
    EXPECT_TRUE(scene.isSlotFree(sceneScreen, {132.2, 132.2}));
    EXPECT_TRUE(scene.isSlotFree(sceneScreen, {100, 132.2}));
    // A shown fan bubble keeps its clearance around it.
    scene.fanBubble = BubblePanelSnapshot{{300, 300, 67.2, 67.2}, true, 1};
    EXPECT_FALSE(scene.isSlotFree(sceneScreen, {300 - 53.2 - 7, 300}));
    EXPECT_TRUE(scene.isSlotFree(sceneScreen, {300 - 53.2 - 8.1, 300}));
    EXPECT_TRUE(scene.overlapsFanBubble({300 - 53.2 - 7, 300}, 53.2));
}

TEST(BubbleSlotSceneTest, AFullGridGivesSlotZero)
{
    BubbleSlotScene scene;
    // One row of 64 slots, all on the sceneScreen: only bubbles on it take a slot.
    const ScreenInfo low{{0, 0, 4200, 90}, {0, 0, 4200, 90}, {}};
    const SpringDockLayout grid = scene.anchoredLayout(low);
    ASSERT_EQ(grid.rowsPerColumn, 1);
    for (int i = 0; i < 64; ++i)
        scene.noteBubbles.append(grid.slotOrigin(i));
    scene.noteBubbles.removeAt(5);
    EXPECT_EQ(scene.firstFreeSlot(low), grid.slotOrigin(5));
    scene.noteBubbles.append(grid.slotOrigin(5));
    EXPECT_EQ(scene.firstFreeSlot(low), grid.slotOrigin(0));
}

TEST(BubbleSlotSceneTest, OriginsThatAreNotFiniteCountAsNone)
{
    BubbleSlotScene scene;
    scene.noteBubbles = {{notANumber, 16}, {infinity, infinity}};
    scene.expandedSlots = {{16, notANumber}};
    EXPECT_TRUE(scene.occupiedOrigins(sceneScreen).isEmpty());
    EXPECT_EQ(scene.firstFreeSlot(sceneScreen), Point(16, 16));

    // A grid asked for above an origin that is not finite starts at the corner.
    for (const Point origin : {Point(notANumber, 100), Point(100, infinity), Point(-infinity, notANumber)}) {
        const SpringDockLayout grid = scene.layout(sceneScreen, origin, false);
        EXPECT_EQ(grid.slotOrigin(0), Point(16, 16));
        EXPECT_EQ(grid.rowsPerColumn, 15);
    }
    // One far below the sceneScreen gives a capped column and a search that ends.
    const SpringDockLayout far = scene.layout(sceneScreen, {16, -1e300}, false);
    EXPECT_EQ(far.rowsPerColumn, SpringDockLayout::maximumRowsPerColumn);
}

TEST(BubbleSlotSceneTest, ACollapsedSpringKeepsItsColumnsSlots)
{
    BubbleSlotScene scene;
    scene.collapsedSpringEntries = 3;
    // Without a formed Spring nothing is reserved.
    EXPECT_TRUE(scene.reservedSpringSlots(scene.anchoredLayout(sceneScreen)).isEmpty());

    scene.springAnchor = BubblePanelSnapshot{{600, 100, 53.2, 53.2}, true, 1};
    const SpringDockLayout grid = scene.anchoredLayout(sceneScreen);
    EXPECT_EQ(grid.slotOrigin(0), Point(600, 100 + sceneStep));
    EXPECT_EQ(scene.reservedSpringSlots(grid),
              (QList<Point>{grid.slotOrigin(0), grid.slotOrigin(1), grid.slotOrigin(2)}));
    // The anchor itself sits below slot 0; the three above it are reserved.
    EXPECT_EQ(scene.firstFreeSlot(sceneScreen), grid.slotOrigin(3));
    EXPECT_FALSE(scene.isSlotFree(sceneScreen, grid.slotOrigin(1)));
}

TEST(BubbleSlotSceneTest, AStackCollapsesAboveTheHighestInTheAnchorColumn)
{
    BubbleSlotScene scene;
    scene.noteBubbles = {{16, 16}, {20, 16 + 4 * sceneStep}};
    EXPECT_EQ(scene.nextSlotInAnchorColumn(sceneScreen), Point(16, 16 + 5 * sceneStep));
    // No room left above it: the first free slot.
    scene.noteBubbles = {{16, 16}, {16, 1000 - 53.2 - sceneStep + 1}};
    EXPECT_EQ(scene.nextSlotInAnchorColumn(sceneScreen), Point(16, 16 + sceneStep));
}
