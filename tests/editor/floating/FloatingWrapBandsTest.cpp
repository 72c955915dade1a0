/*
 * Checks the arithmetic that turns a floating object's frame into the band that text must keep
 * clear of, along with the layout width, the comparison of bands and the content height derived
 * around it.
 */
#include "editor/floating/FloatingWrapBands.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct BandCase
{
    const char *name;
    Rect wrapRect;
    Size inset;
    double layoutWidth;
    Rect expected;
};

} // namespace

TEST(FloatingWrapBandsTest, EachObjectReservesOneBandTouchingOneEdge)
{
    // The band adds 8 points beside and below the object: 100 + 90 + 8 = 198 wide, 40 + 8 = 48
    // high. Text goes right unless the left has over 30 points more: 130 against 100 stays right,
    // 130.5 against 99.5 goes left. Free sides of 79 are too narrow, so the full width is
    // reserved. A top under 24 pulls the band up to 0, giving 23 + 48 = 71.
    const BandCase cases[] = {
        {"more room right: text keeps the right", {100, 50, 90, 40}, {}, 300, {0, 50, 198, 48}},
        {"free side 79: the whole width", {79, 50, 142, 40}, {}, 300, {0, 50, 300, 48}},
        {"free side 80: text beside", {80, 50, 140, 40}, {}, 300, {0, 50, 228, 48}},
        {"left ahead by exactly 30: still the right", {130, 50, 70, 40}, {}, 300, {0, 50, 208, 48}},
        {"left ahead by 30.5: text keeps the left",
         {130.5, 50, 70, 40},
         {},
         300,
         {122.5, 50, 177.5, 48}},
        {"top 23: reserves up to the top", {100, 23, 90, 40}, {}, 300, {0, 0, 198, 71}},
        {"top 24: starts at the object", {100, 24, 90, 40}, {}, 300, {0, 24, 198, 48}},
        {"inset moves into container coordinates",
         {121, 60, 90, 40},
         {21, 10},
         300,
         {0, 50, 198, 48}},
        {"a divider's 8 point rule: a 16 point band",
         {40, 100, 220, 8},
         {},
         300,
         {0, 100, 300, 16}},
        {"far off and huge: clamped, never infinite",
         {2e12, 3e12, 1e13, 1e13},
         {},
         300,
         {999'992, 1'000'000, 0, 1'000'008}},
    };
    for (const BandCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FloatingWrapBands::band(c.wrapRect, c.inset, c.layoutWidth), c.expected);
    }
}

TEST(FloatingWrapBandsTest, NotANumberFrameGivesAFiniteBand)
{
    // Comparisons with NaN are false, so it can slip through a plain range check.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rect band = FloatingWrapBands::band({nan, nan, nan, nan}, {}, 300);
    EXPECT_TRUE(isFinite(band.origin));
    EXPECT_TRUE(isFinite(band.size));
}

TEST(FloatingWrapBandsTest, LayoutWidthFallsBackToTheBoundsBelowTenPoints)
{
    EXPECT_EQ(FloatingWrapBands::layoutWidth(278, 320, 21), 278);
    // A width of exactly 10 already falls back, to 320 - 2 * 21 = 278. Below, 30 - 42 is negative,
    // so 10 is the floor.
    EXPECT_EQ(FloatingWrapBands::layoutWidth(10, 320, 21), 278);
    EXPECT_EQ(FloatingWrapBands::layoutWidth(-1, 30, 21), 10);
}

TEST(FloatingWrapBandsTest, BandsCompareAtHalfPointPrecision)
{
    const auto edgeAt = [](double x) {
        return QList<Rect>{{x, 50, 98, 48}};
    };
    // Values are rounded to half points, not compared by distance: 100.1 and 100.2 both become
    // 100, while 100.3 becomes 100.5.
    EXPECT_TRUE(FloatingWrapBands::bandsEqual(edgeAt(100.1), edgeAt(100.2)));
    EXPECT_FALSE(FloatingWrapBands::bandsEqual(edgeAt(100.2), edgeAt(100.3)));
    EXPECT_FALSE(FloatingWrapBands::bandsEqual(edgeAt(100), {}));
    EXPECT_TRUE(FloatingWrapBands::bandsEqual({}, {}));
    // Order matters: the list is the objects' order.
    const QList<Rect> two{{0, 0, 10, 10}, {0, 20, 10, 10}};
    EXPECT_FALSE(FloatingWrapBands::bandsEqual(two, {two[1], two[0]}));
}

TEST(FloatingWrapBandsTest, ContentHeightKeepsRoomBelowTextAndObjects)
{
    // The larger of the two heights plus 24.
    EXPECT_EQ(FloatingWrapBands::requiredContentHeight(400, 320), 424);
    EXPECT_EQ(FloatingWrapBands::requiredContentHeight(100, 320), 344);
    // A frame from a damaged record never overflows the conversion to int.
    EXPECT_EQ(FloatingWrapBands::requiredContentHeight(100, 1e300),
              FloatingWrapBands::coordinateLimit);
}
