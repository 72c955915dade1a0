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

TEST(FanRevealPointerTest, TheDistanceIsZeroInsideAndToTheNearestEdgeOrCornerOutside)
{
    const struct
    {
        Point point;
        double distance;
    } cases[] = {
        {{120, 120}, 0},
        {{100, 167.2}, 0},
        {{90, 130}, 10},
        {{130, 180}, 12.8},
        {{97, 96}, 5},
        {{170.2, 171.2}, 5},
    };
    for (const auto &[point, distance] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_NEAR(FanRevealPointer::distance(point, panel), distance, 1e-9);
    }
}

TEST(FanRevealPointerTest, TheBubbleIsEngagedNearItOverItsTooltipOrInAnyTrigger)
{
    const QList<SpringRevealSpot> spots{spotWithZoneAt(1000), spotWithZoneAt(2000)};
    EXPECT_TRUE(FanRevealPointer::engages({100 - 35.9, 120}, panel, std::nullopt, spots));
    EXPECT_FALSE(FanRevealPointer::engages({100 - 36.1, 120}, panel, std::nullopt, spots));
    EXPECT_TRUE(FanRevealPointer::engages({2001, 30}, panel, std::nullopt, spots));
    const Rect tooltip(300, 120, 80, 30);
    EXPECT_TRUE(FanRevealPointer::engages({379, 149}, panel, tooltip, spots));
    EXPECT_FALSE(FanRevealPointer::engages({381, 149}, panel, tooltip, spots));
}

TEST(FanRevealPointerTest, OnlyComingCloserByMoreThanTwoPointsIsAnApproach)
{
    EXPECT_FALSE(FanRevealPointer::approaches(std::nullopt, 0));
    EXPECT_FALSE(FanRevealPointer::approaches(50, 48));
    EXPECT_TRUE(FanRevealPointer::approaches(50, 47.9));
}

TEST(FanRevealPointerTest, ThePollSlowsDownOnly260PointsFromEveryPill)
{
    const QList<SpringRevealSpot> spots{spotWithZoneAt(1000), spotWithZoneAt(2000)};
    EXPECT_TRUE(FanRevealPointer::isFarFromEveryPill({1500, 27}, spots));
    EXPECT_FALSE(FanRevealPointer::isFarFromEveryPill({1745, 27}, spots));
    EXPECT_FALSE(FanRevealPointer::isFarFromEveryPill({1264, 27}, spots));
    EXPECT_TRUE(FanRevealPointer::isFarFromEveryPill({0, 0}, {}));
}

} // namespace
