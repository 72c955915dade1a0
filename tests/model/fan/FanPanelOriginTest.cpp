/*
 * Checks the conversion of a panel origin to and from a form relative to the visible frame, which
 * subtracts the frame's corner to store and adds it to read back, and the text key made from a
 * display number.
 */
#include "model/fan/FanPanelOrigin.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(FanPanelOriginTest, TheOriginIsStoredRelativeToTheVisibleFrameAndReadBack)
{
    const Rect visible(0, 25, 1440, 850);
    EXPECT_EQ(FanPanelOrigin::relativeToVisibleFrame({300, 40}, visible), (Point{300, 15}));
    EXPECT_EQ(FanPanelOrigin::onVisibleFrame({300, 15}, visible), (Point{300, 40}));
    // A display left of the main one has a negative origin.
    const Rect leftDisplay(-1920, -200, 1920, 1080);
    // Subtracting the negative corner moves the point up and right: -1500 + 1920 = 420 and 100 +
    // 200 = 300.
    EXPECT_EQ(FanPanelOrigin::relativeToVisibleFrame({-1500, 100}, leftDisplay), (Point{420, 300}));
    EXPECT_EQ(FanPanelOrigin::onVisibleFrame({420, 300}, leftDisplay), (Point{-1500, 100}));
}

TEST(FanPanelOriginTest, NonFiniteValuesGiveNoOrigin)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FanPanelOrigin::relativeToVisibleFrame({nan, 40}, {0, 25, 100, 100}), std::nullopt);
    // A bad frame spoils the result just as a bad point does.
    EXPECT_EQ(FanPanelOrigin::relativeToVisibleFrame({300, 40}, {0, infinity, 100, 100}),
              std::nullopt);
    EXPECT_EQ(FanPanelOrigin::onVisibleFrame({300, infinity}, {0, 25, 100, 100}), std::nullopt);
}

TEST(FanPanelOriginTest, TheDisplayKeyIsTheNumberInDecimal)
{
    EXPECT_EQ(FanPanelOrigin::displayKey(1), u"1"_s);
    // The largest unsigned 32-bit number; a signed conversion would print -1.
    EXPECT_EQ(FanPanelOrigin::displayKey(4294967295u), u"4294967295"_s);
}
