/*
 * Checks where bubbles are placed: whether an origin still lies on a screen, how a dock layout
 * turns a slot number into a point, and how a free slot is found. The expected numbers rest on a
 * bubble 53.2 points wide, a margin of 16 and a step of 64.2 from slot to slot, with y growing
 * upward. The slot searches take a layout that springDockLayout built from a cornerRequest, so a
 * change to the layout's numbers moves their results too. The tests share no state.
 */
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringDockLayout.h"

#include <gtest/gtest.h>

using namespace BubbleSlots;

namespace {

// Screen frame and visible frame are the same here, so a test's numbers depend on one rectangle
// only. Without an anchor panel or an origin the layout starts at the given corner.
SpringDockRequest cornerRequest(const Rect &visible, FanBubbleCorner corner)
{
    SpringDockRequest request;
    request.screenFrame = visible;
    request.visibleFrame = visible;
    request.anchored = true;
    request.corner = corner;
    return request;
}

ScreenLayout screens(QList<ScreenInfo> list, Point pointer = {})
{
    return {std::move(list), list.isEmpty() ? std::nullopt : std::optional<qsizetype>(0), pointer};
}

} // namespace

TEST(BubbleOriginTest, OriginsWhoseBubbleLiesOnAScreenStay)
{
    // The centre on the left and bottom edges is inside; on the right or top edge it is not.
    const ScreenLayout edge = screens({{{0, 0, 200, 200}, {26.6, 26.6, 100, 100}, {}}});
    // The centre is origin plus 26.6 on both axes, here exactly the lower left corner of the
    // visible frame.
    EXPECT_EQ(validBubbleOrigin(edge, {0, 0}, FanBubbleCorner::BottomLeft), Point(0, 0));
    const ScreenLayout rightEdge = screens({{{0, 0, 200, 800}, {100, 0, 26.6, 800}, {}}});
    EXPECT_FALSE(screenContainingBubble(rightEdge, {100, 0}));
    // The visible frame ends at x 126.6, just where the centre falls, so the bubble counts as lost
    // and moves to the corner: 100 + 16 and 0 + 16.
    EXPECT_EQ(validBubbleOrigin(rightEdge, {100, 0}, FanBubbleCorner::BottomLeft),
              Point(116, 16));
    // Half off screen with the centre inside.
    const ScreenLayout one = screens({{{0, 0, 1000, 800}, {0, 0, 1000, 800}, {}}});
    // The centre is at (6.6, 36.6), so the origin stays as given, although 20 points of the bubble
    // hang over the left edge.
    EXPECT_EQ(validBubbleOrigin(one, {-20, 10}, FanBubbleCorner::BottomRight), Point(-20, 10));
}

TEST(BubbleOriginTest, LostBubblesGoToTheCornerOfThePointersScreen)
{
    const ScreenInfo main{{0, 0, 1000, 800}, {0, 40, 1000, 760}, QStringLiteral("DP-1")};
    const ScreenInfo second{{1000, 0, 800, 600}, {1000, 0, 800, 600}, QStringLiteral("DP-2")};
    const ScreenLayout layout = screens({main, second}, {1200, 300});
    EXPECT_EQ(screenContainingBubble(layout, {1100, 100}), second);
    // The pointer at (1200, 300) is on DP-2, whose visible frame starts at x 1000, which gives
    // 1000 + 16.
    EXPECT_EQ(validBubbleOrigin(layout, {5000, 5000}, FanBubbleCorner::BottomLeft),
              Point(1016, 16));
    // Right corners subtract margin and bubble width from the right edge: 1800 - 16 - 53.2 =
    // 1730.8.
    EXPECT_EQ(validBubbleOrigin(layout, {5000, 5000}, FanBubbleCorner::BottomRight),
              Point(1730.8, 16));
    // Without any screen the corner of 800 by 600.
    EXPECT_EQ(validBubbleOrigin({}, {5000, 5000}, FanBubbleCorner::BottomLeft), Point(16, 16));
    EXPECT_EQ(validBubbleOrigin({}, {5000, 5000}, FanBubbleCorner::BottomRight),
              Point(730.8, 16));
    EXPECT_FALSE(screenContainingBubble({}, {0, 0}));
}

TEST(SpringDockLayoutTest, ColumnsGrowFromTheCorner)
{
    const SpringDockLayout left =
        springDockLayout(cornerRequest({0, 0, 1440, 1000}, FanBubbleCorner::BottomLeft));
    EXPECT_EQ(left.originY, 16);
    // Slot 14 ends at 16 + 14 * 64.2 + 53.2 = 968, below the top at 1000; a sixteenth row would
    // end at 1032.2.
    EXPECT_EQ(left.rowsPerColumn, 15);
    EXPECT_FALSE(left.growsLeft);
    EXPECT_EQ(left.slotOrigin(14), Point(16, 16 + 14 * 64.2));
    // Slot numbers run up a column first, so slot 15 is the bottom of the second column, one step
    // to the side.
    EXPECT_EQ(left.slotOrigin(15), Point(16 + 64.2, 16));

    const SpringDockLayout right =
        springDockLayout(cornerRequest({0, 0, 1440, 1000}, FanBubbleCorner::BottomRight));
    EXPECT_TRUE(right.growsLeft);
    EXPECT_EQ(right.slotOrigin(15), Point(right.originX - 64.2, 16));

    // A visible frame of absurd height from a file gives at most 1,000 rows.
    EXPECT_EQ(springDockLayout(cornerRequest({0, 0, 100, 1e12}, FanBubbleCorner::BottomLeft))
                  .rowsPerColumn,
              SpringDockLayout::maximumRowsPerColumn);
    // A frame lower than one bubble still gives one row, so the count never drops to zero.
    EXPECT_EQ(springDockLayout(cornerRequest({0, 0, 100, 20}, FanBubbleCorner::BottomLeft))
                  .rowsPerColumn,
              1);
}

TEST(SpringDockLayoutTest, ASlotAboveAShownAnchorElseTheCorner)
{
    SpringDockRequest request = cornerRequest({0, 0, 1440, 1000}, FanBubbleCorner::BottomLeft);
    request.anchorPanel = BubblePanelSnapshot{{600, 100, 53.2, 53.2}, true, 1};
    const SpringDockLayout anchored = springDockLayout(request);
    // Slot 0 stands one step above the anchor panel and keeps its x, so it does not cover the
    // panel.
    EXPECT_EQ(Point(anchored.originX, anchored.originY), Point(600, 100 + 64.2));
    // A panel this transparent does not count as shown even with its visible flag set, and the
    // layout falls back to the corner.
    request.anchorPanel->alpha = 0.01;
    EXPECT_EQ(springDockLayout(request).originX, 16);
    // Unanchored requests start from the given origin instead, again one step above it; the corner
    // plays no part.
    request.anchored = false;
    request.origin = {300, 200};
    const SpringDockLayout given = springDockLayout(request);
    EXPECT_EQ(Point(given.originX, given.originY), Point(300, 200 + 64.2));
}

TEST(SpringDockLayoutTest, ARowAtTheTopEdgeStopsAtItsBounds)
{
    SpringDockRequest request = cornerRequest({0, 0, 1440, 1000}, FanBubbleCorner::BottomLeft);
    request.springAtTopEdge = true;
    // The row starts one step left of this point and keeps its y, although the request's corner is
    // BottomLeft.
    request.springAnchorOrigin = Point{1300, 940};
    const SpringDockLayout row = springDockLayout(request);
    EXPECT_TRUE(row.isRow);
    EXPECT_TRUE(row.growsLeft);
    EXPECT_EQ(row.rowsPerColumn, 1);
    EXPECT_EQ(row.slotOrigin(0), Point(1300 - 64.2, 940));
    // Twenty steps from 1300 reach x 16 exactly; slot 25 would be at 1300 - 26 * 64.2 = -369.2, so
    // it is held at the margin. Slots past that limit share one place.
    EXPECT_EQ(row.slotOrigin(25), Point(16, 940));
    EXPECT_EQ(row.slotOrigin(30), Point(16, 940));
}

TEST(BubbleSlotsTest, CollisionIsCloserThanHalfAStepOnBothAxes)
{
    const QList<Point> taken{{100, 100}};
    // Half a step is 32.1: 32 points apart on both axes collides, 32.2 does not.
    EXPECT_TRUE(collides({132.0, 132.0}, taken));
    EXPECT_FALSE(collides({132.2, 132.2}, taken));
    // The same x does not matter once the other axis is far enough away.
    EXPECT_FALSE(collides({100, 132.2}, taken));
    EXPECT_TRUE(collides({67.9, 100}, taken));
}

TEST(BubbleSlotsTest, FirstFreeSkipsTakenReservedAndTheFanBubble)
{
    const Rect visible{0, 0, 1440, 1000};
    const SpringDockLayout layout =
        springDockLayout(cornerRequest(visible, FanBubbleCorner::BottomLeft));
    // A collapsed Spring of three entries keeps slots 0 to 2.
    const QList<Point> reserved = reservedSpringSlots(layout, 3);
    EXPECT_EQ(reserved.size(), 3);
    EXPECT_EQ(firstFree(layout, {}, reserved, std::nullopt), layout.slotOrigin(3));
    // The place of an expanded note counts as taken like any bubble.
    EXPECT_EQ(firstFree(layout, {layout.slotOrigin(0)}, {}, std::nullopt), layout.slotOrigin(1));
    // A shown fan bubble keeps its clearance; a hidden one takes nothing.
    // Over slot 0 and within the clearance of slot 1.
    BubblePanelSnapshot fan{{16, 16, 67.2, 67.2}, true, 1};
    // The fan bubble reaches up to y 83.2 and slot 1 starts at 80.2, so slot 2 at 144.4 is the
    // first one clear of it.
    EXPECT_EQ(firstFree(layout, {}, {}, fan), layout.slotOrigin(2));
    fan.isVisible = false;
    EXPECT_EQ(firstFree(layout, {}, {}, fan), layout.slotOrigin(0));

    // All slots taken: slot 0.
    const SpringDockLayout one =
        springDockLayout(cornerRequest({0, 0, 1440, 50}, FanBubbleCorner::BottomLeft));
    // With 64 slots taken the search gives up and returns slot 0, so a caller gets a place even
    // then, though an occupied one.
    QList<Point> everything;
    for (int i = 0; i < 64; ++i)
        everything.append(one.slotOrigin(i));
    EXPECT_EQ(firstFree(one, everything, {}, std::nullopt), one.slotOrigin(0));

    // The centre decides again: -30 puts it at -3.4 and 1420 at 1446.6, both outside 0 to 1440,
    // while -20 gives 6.6 and 1380 gives 1406.6.
    EXPECT_EQ(originsOnScreen({{-30, 10}, {-20, 10}, {1380, 10}, {1420, 10}}, visible),
              (QList<Point>{{-20, 10}, {1380, 10}}));
}

TEST(BubbleSlotsTest, NextInTheAnchorColumnStacksAboveTheHighest)
{
    const Rect visible{0, 0, 1440, 1000};
    const SpringDockLayout layout =
        springDockLayout(cornerRequest(visible, FanBubbleCorner::BottomLeft));
    const Point zero = layout.slotOrigin(0);
    // Ten points off the column's x still counts as part of the column; the new bubble goes back
    // to the column's own x.
    const Point high{zero.x + 10, zero.y + 3 * 64.2};
    EXPECT_EQ(nextInAnchorColumn(layout, visible, {zero, high}, {}, std::nullopt),
              Point(zero.x, high.y + 64.2));
    // No room above the highest: the first free slot.
    const Point top{zero.x, 1000 - 53.2 - 64.2 + 1};
    EXPECT_EQ(nextInAnchorColumn(layout, visible, {zero, top}, {}, std::nullopt),
              layout.slotOrigin(1));
    EXPECT_EQ(nextInAnchorColumn(layout, visible, {}, {}, std::nullopt), zero);
}

TEST(BubbleSlotsTest, TheCornerColumnStopsAtItsTopPlace)
{
    const Rect tall{0, 0, 1440, 2000};
    EXPECT_EQ(cornerSlot(tall, FanBubbleCorner::BottomLeft, 0), Point(16, 16));
    // On this screen place 21 would still fit, ending at 1417.4 of 2000, so it is the place number
    // that stops at 20 and not the height.
    EXPECT_EQ(cornerSlot(tall, FanBubbleCorner::BottomLeft, 21),
              cornerSlot(tall, FanBubbleCorner::BottomLeft, 20));
    EXPECT_EQ(cornerSlot(tall, FanBubbleCorner::BottomLeft, 20).y, 16 + 20 * 64.2);
    // On a low screen the height is the limit: place 10 would start at 658, so it is held one
    // margin and one bubble below the top, at 430.8.
    EXPECT_EQ(cornerSlot({0, 0, 1440, 500}, FanBubbleCorner::BottomRight, 10),
              Point(1440 - 16 - 53.2, 500 - 53.2 - 16));
}
