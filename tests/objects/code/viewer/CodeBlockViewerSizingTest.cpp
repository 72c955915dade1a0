/*
 * Pins the arithmetic that sizes and places a viewer, on plain numbers without a window. A size
 * comes from this run, then the stored width and height, then 885 by 628.
 */
#include "objects/code/viewer/CodeBlockViewerSizing.h"

#include <gtest/gtest.h>
#include <limits>

using namespace CodeBlockViewerSizing;

TEST(CodeBlockViewerSizingTest, PreferredSizes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(preferredContentSize(std::nullopt, 0, 0), (Size{885, 628})) << "first viewer";
    // Each side is limited separately: 2000 drops to 1512, 300 rises to 490.
    EXPECT_EQ(preferredContentSize(std::nullopt, 2000, 300), (Size{1512, 490}));
    EXPECT_EQ(preferredContentSize(std::nullopt, 1000, 700), (Size{1000, 700}));
    EXPECT_EQ(preferredContentSize(Size{700, 500}, 1000, 700), (Size{700, 500}))
        << "this run's size first";
    EXPECT_EQ(preferredContentSize(Size{nan, 500}, 0, 0), (Size{885, 628}));
    // One bad side discards the pair.
    EXPECT_EQ(preferredContentSize(std::nullopt, -5, 700), (Size{885, 628}));
}

TEST(CodeBlockViewerSizingTest, ScreenLimits)
{
    EXPECT_EQ(largestSize(Rect(0, 0, 1000, 800)).width, 976);
    // 24 less than the screen would be 476 by 376, so the minimum wins.
    EXPECT_EQ(largestSize(Rect(0, 0, 500, 400)), (Size{600, 490}));
    EXPECT_EQ(largestSize(std::nullopt), (Size{1512, 929}));
    EXPECT_EQ(clampedSize({0, 2000}, Rect(0, 0, 1000, 800)), (Size{885, 776}));
}

TEST(CodeBlockViewerSizingTest, PlacedBesideTheNote)
{
    const Rect visible(0, 0, 1440, 875);
    const Size size{885, 628};
    // Left: 1000 - 14 - 885 = 101. Vertically centred: 300 + (400 - 628) / 2 = 186.
    EXPECT_EQ(originBeside(Rect(1000, 300, 300, 400), size, visible), (Point{101, 186}))
        << "no room on the right: left, 14 away";
    EXPECT_EQ(originBeside(Rect(100, 300, 300, 400), size, visible), (Point{414, 186}));
    // No room on either side: the roomier side, pushed inside the frame.
    EXPECT_EQ(originBeside(Rect(500, 300, 300, 400), Size{1000, 628}, visible),
              (Point{440, 186}));
    EXPECT_EQ(originCentredOn(Rect(0, 0, 100, 100), size, visible), (Point{0, 0}));
}
