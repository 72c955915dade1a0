/*
 * Checks when the pointer engages the reveal bubble, by nearness, tooltip or trigger, and when a
 * change of distance counts as an approach.
 */
#include "model/fan/FanRevealPointer.h"

#include <gtest/gtest.h>

namespace {

const Rect panel(100, 100, 67.2, 67.2);

SpringRevealSpot spotWithZoneAt(double x)
{
    SpringRevealSpot spot;
    spot.zone = Rect(x, 10, 5, 34);
    spot.trigger = Rect(x - 8, 0, 18, 54);
    return spot;
}

TEST(FanRevealPointerTest, TheBubbleIsEngagedNearItOverItsTooltipOrInAnyTrigger)
{
    const QList<SpringRevealSpot> spots{spotWithZoneAt(1000), spotWithZoneAt(2000)};
    // The bubble's left edge is at x = 100 and y = 120 lies within its height, so the distance is
    // purely sideways: the reach ends at 36 points.
    EXPECT_TRUE(FanRevealPointer::engages({100 - 35.9, 120}, panel, std::nullopt, spots));
    EXPECT_FALSE(FanRevealPointer::engages({100 - 36.1, 120}, panel, std::nullopt, spots));
    EXPECT_TRUE(FanRevealPointer::engages({2001, 30}, panel, std::nullopt, spots));
    const Rect tooltip(300, 120, 80, 30);
    // The tooltip ends at x = 380 and has no margin around it.
    EXPECT_TRUE(FanRevealPointer::engages({379, 149}, panel, tooltip, spots));
    EXPECT_FALSE(FanRevealPointer::engages({381, 149}, panel, tooltip, spots));
}

TEST(FanRevealPointerTest, OnlyComingCloserByMoreThanTwoPointsIsAnApproach)
{
    EXPECT_FALSE(FanRevealPointer::approaches(std::nullopt, 0));
    // From 50 to 48 is exactly two points, which is not enough.
    EXPECT_FALSE(FanRevealPointer::approaches(50, 48));
    EXPECT_TRUE(FanRevealPointer::approaches(50, 47.9));
}

} // namespace
