/*
 * Checks the geometry that decides how a pointer relates to the reveal spots at a screen edge: its
 * distance from them, which trigger it is in, and whether a bubble's corner shares a spot's
 * display. Spots come from spotWithZoneAt and differ only in x and screen frame.
 */
#include "model/stacks/EdgeRevealPointer.h"

#include <gtest/gtest.h>

namespace {

SpringRevealSpot spotWithZoneAt(double x, const Rect &screenFrame = {})
{
    SpringRevealSpot spot;
    // The trigger surrounds the zone: 8 points more on the left, 5 on the right and 10 above and
    // below.
    spot.zone = Rect(x, 10, 5, 34);
    spot.trigger = Rect(x - 8, 0, 18, 54);
    spot.screenFrame = screenFrame;
    return spot;
}

TEST(EdgeRevealPointerTest, TheDistanceIsZeroInsideAndToTheNearestEdgeOrCornerOutside)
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
        EXPECT_NEAR(EdgeRevealPointer::distance(point, Rect(100, 100, 67.2, 67.2)), distance, 1e-9);
    }
}

TEST(EdgeRevealPointerTest, ThePollSlowsDownOnly260PointsFromEveryPill)
{
    const QList<SpringRevealSpot> spots{spotWithZoneAt(1000), spotWithZoneAt(2000)};
    EXPECT_TRUE(EdgeRevealPointer::isFarFromEveryPill({1500, 27}, spots));
    // The distance to the zone at 2000 is 255. The next point is 259 from the right edge of the
    // first zone at 1005, so both are under 260.
    EXPECT_FALSE(EdgeRevealPointer::isFarFromEveryPill({1745, 27}, spots));
    EXPECT_FALSE(EdgeRevealPointer::isFarFromEveryPill({1264, 27}, spots));
    // Without spots there is nothing to be near, so the answer is far.
    EXPECT_TRUE(EdgeRevealPointer::isFarFromEveryPill({0, 0}, {}));
}

TEST(EdgeRevealPointerTest, TheFirstTriggerHoldingThePointWinsUnlessItsDisplayIsSkipped)
{
    const Rect left(0, 0, 1440, 900);
    const Rect right(1440, 0, 1920, 1080);
    // Two overlapping triggers on L, one on R.
    const QList<SpringRevealSpot> spots{spotWithZoneAt(1000, left), spotWithZoneAt(1004, left),
                                        spotWithZoneAt(2000, right)};
    EXPECT_EQ(EdgeRevealPointer::triggeredSpot(spots, {1000, 20}), spots[0]);
    // The second trigger holds the point as well, but it is on the skipped display too.
    EXPECT_EQ(EdgeRevealPointer::triggeredSpot(spots, {1000, 20}, left), std::nullopt);
    EXPECT_EQ(EdgeRevealPointer::triggeredSpot(spots, {2000, 20}, left), spots[2]);
    EXPECT_EQ(EdgeRevealPointer::triggeredSpot(spots, {1500, 20}), std::nullopt);
}

TEST(EdgeRevealPointerTest, ACornerStaysOnlyOnTheDisplayOfTheSpotsZone)
{
    const QList<Rect> screens{{0, 0, 1440, 900}, {1440, 0, 1920, 1080}};
    const SpringRevealSpot onLeft = spotWithZoneAt(1430);
    const SpringRevealSpot onRight = spotWithZoneAt(3350);
    // The bubble's centre is 26.6 points right of and above its origin.
    EXPECT_TRUE(EdgeRevealPointer::cornerIsOnSpotDisplay(onLeft, {1376.8, 10}, screens));
    EXPECT_FALSE(EdgeRevealPointer::cornerIsOnSpotDisplay(onLeft, {1420, 10}, screens));
    EXPECT_FALSE(EdgeRevealPointer::cornerIsOnSpotDisplay(onRight, {1376.8, 10}, screens));
    // A zone on no display matches nothing, even if the bubble itself is on a screen.
    const SpringRevealSpot onNoDisplay = spotWithZoneAt(5000);
    EXPECT_FALSE(EdgeRevealPointer::cornerIsOnSpotDisplay(onNoDisplay, {1376.8, 10}, screens));
}

} // namespace
