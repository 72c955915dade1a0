#include "model/fan/FanScrollBodyGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(FanScrollBodyGeometryTest, EdgesFadeWithTheContentHiddenBeyondThemPastTheDeadZone)
{
    struct Case
    {
        double offset;
        double maxScroll;
        double fade;
        FanScrollBodyGeometry::Amounts amounts;
    };
    // Content 100 points taller than the window and a fade of 20 (a top band of 14), except
    // where the window holds it all or the bands are shorter than a point.
    for (const Case &c :
         {Case{0, 0, 20, {0, 0}}, Case{0, 100, 20, {0, 1}}, Case{100, 100, 20, {1, 0}},
          Case{9, 100, 20, {0.5, 1}}, Case{2, 100, 20, {0, 1}}, Case{95, 100, 20, {1, 0.15}},
          Case{2.5, 100, 0.5, {0.5, 1}}, Case{99.7, 100, 0.5, {1, 0}}})
        EXPECT_EQ(FanScrollBodyGeometry::amounts(c.offset, c.maxScroll, c.fade), c.amounts)
            << c.offset << " " << c.maxScroll << " " << c.fade;
}

TEST(FanScrollBodyGeometryTest, TheContentTopLandsOnWholeDevicePixelsHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::contentTop(10.3, 0, 2), -10.5);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::contentTop(10.3, 0, 1), -10);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::contentTop(0, 11.1, 2), 11);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::snappedToPixels(-10.25, 2), -10.5);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::snappedToPixels(10.25, 2), 10.5);
    // A scale below 1 snaps as 1 does.
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::snappedToPixels(10.3, 0.5), 10);
}

TEST(FanScrollBodyGeometryTest, TheOffsetIsKeptInRangeOrAtTheEndWhileFollowingTheBottom)
{
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::syncTarget(-3, 100, false), 0);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::syncTarget(40, 100, false), 40);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::syncTarget(140, 100, false), 100);
    EXPECT_DOUBLE_EQ(FanScrollBodyGeometry::syncTarget(40, 100, true), 100);
}

} // namespace
