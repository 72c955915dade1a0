#include "model/stacks/StackEditModePlacementMath.h"

#include <gtest/gtest.h>

using namespace StackEditModePlacementMath;

namespace {

Display homeDisplay(const Rect &frame)
{
    return {frame, frame, true};
}

Request request(const Rect &footprint, Size note, QList<Display> displays)
{
    Request r;
    r.sourceFrame = footprint;
    r.stackFootprint = footprint;
    r.noteSize = note;
    r.displays = std::move(displays);
    r.horizontalGap = 24;
    r.maximumColumns = 4;
    return r;
}

} // namespace

TEST(StackEditModePlacementMathTest, NothingToPlace)
{
    const Request usable = request({100, 100, 300, 400}, {300, 400}, {homeDisplay({0, 0, 1000, 800})});
    ASSERT_TRUE(place(usable));
    Request noColumns = usable;
    noColumns.maximumColumns = 0;
    Request flat = usable;
    flat.noteSize = {0, 400};
    Request noDisplays = usable;
    noDisplays.displays.clear();
    for (const Request &r : {noColumns, flat, noDisplays})
        EXPECT_EQ(place(r), std::nullopt);
}

TEST(StackEditModePlacementMathTest, ThePreferredSideGivesWayWhenItWouldCoverTheStack)
{
    const Rect screen{0, 0, 1000, 800};
    // Near the right edge: the right-side candidates are pushed back onto the stack.
    const Request r = request({700, 200, 280, 400}, {300, 400}, {homeDisplay(screen)});
    EXPECT_EQ(place(r), (Placement{{376, 200, 300, 400}, PeekSide::Left, screen, 0}));
}

TEST(StackEditModePlacementMathTest, AnAdjoiningDisplayOnlyServesTheSideItLiesOn)
{
    const Rect home{0, 0, 1000, 800};
    const Rect leftOfHome{-1000, 0, 1000, 800};
    // The stack fills its home display; the display on the left takes no right-side candidate
    // (which would win there, being on the preferred side).
    const Request r = request(home, {300, 400}, {homeDisplay(home), {leftOfHome, leftOfHome, false}});
    EXPECT_EQ(place(r), (Placement{{-324, 400, 300, 400}, PeekSide::Left, leftOfHome, 0}));
}

TEST(StackEditModePlacementMathTest, HeightsWithinAQuarterPointCountOnce)
{
    const Rect screen{0, 300, 2000, 700};
    Request r = request({10, 300, 200, 400}, {300, 200}, {homeDisplay(screen)});
    // Just above the obstacle is 500.2, the same half point as the centred 500: only the
    // centred one is tried, and the one below the obstacle lands on it.
    r.obstacles = {{{234, 300, 300, 200.2}, 0, 0}};
    r.maximumColumns = 1;
    const std::optional<Placement> placed = place(r);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->frame, Rect(234, 500, 300, 200));
    EXPECT_EQ(placed->side, PeekSide::Right);
}

TEST(StackEditModePlacementMathTest, ClampingKeepsAReachablePartOfLargeFrames)
{
    const Rect visible{0, 0, 1000, 800};
    struct Case
    {
        Rect frame;
        Rect visible;
        Rect expected;
    };
    const Case cases[] = {
        {{-100, -100, 300, 300}, visible, {0, 0, 300, 300}},
        {{900, 700, 300, 300}, visible, {700, 500, 300, 300}},
        // Wider than the visible frame: 220 points of it stay visible.
        {{-5000, 0, 3000, 100}, visible, {-2780, 0, 3000, 100}},
        {{900, 0, 3000, 100}, visible, {780, 0, 3000, 100}},
        // A narrow visible frame keeps at most its own width.
        {{900, 0, 3000, 100}, {0, 0, 100, 800}, {0, 0, 3000, 100}},
        // Taller: its top between 44 above the bottom and the top.
        {{0, -2000, 100, 1000}, visible, {0, -956, 100, 1000}},
        {{0, 2000, 100, 1000}, visible, {0, -200, 100, 1000}},
        {{5, 5, 10, 10}, {0, 0, 0, 800}, {5, 5, 10, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clampIntoVisibleFrame(c.frame, c.visible), c.expected);
}

TEST(StackEditModePlacementMathTest, ObstacleOverlapCountsTheClearances)
{
    const QList<Obstacle> obstacles{{{100, 100, 100, 100}, 10, 5}, {{500, 500, 10, 10}, 0, 0}};
    EXPECT_DOUBLE_EQ(obstacleOverlapArea(obstacles, {0, 0, 95, 97}), 5 * 2);
    EXPECT_TRUE(rectPrecedes({0, 0, 10, 10}, {0.6, -50, 10, 10}));
    EXPECT_TRUE(rectPrecedes({0.4, -50, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(rectPrecedes({0, 0, 10, 10}, {0, 0, 10, 10}));
}
