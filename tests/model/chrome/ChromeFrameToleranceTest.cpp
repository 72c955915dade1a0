/*
 * Checks two small geometry questions: whether two rectangles differ enough to matter, and whether
 * the box of the mouse cursor touches a band. In the second, y grows upwards, and the box hangs
 * down and to the right from the pointer. The values sit just on either side of each limit, so a
 * change from < to <= shows up.
 */
#include "model/chrome/ChromeFrameTolerance.h"
#include "model/chrome/CursorBox.h"

#include <gtest/gtest.h>
#include <limits>

TEST(ChromeFrameTolerance, EachComponentComparesOnItsOwn)
{
    const Rect base(100, 200, 40, 160);
    EXPECT_FALSE(rectsDifferBeyondTolerance(base, base));
    // All four components are off by exactly 0.75 at once. That is still within tolerance, so the
    // limit is inclusive and the differences are not added up.
    EXPECT_FALSE(rectsDifferBeyondTolerance(base, Rect(100.75, 200.75, 40.75, 160.75)));
    EXPECT_TRUE(rectsDifferBeyondTolerance(base, Rect(100.76, 200, 40, 160)));
    // Smaller values count like larger ones: the difference is taken without its sign.
    EXPECT_TRUE(rectsDifferBeyondTolerance(base, Rect(100, 199.24, 40, 160)));
    EXPECT_TRUE(rectsDifferBeyondTolerance(base, Rect(100, 200, 39.24, 160)));
    EXPECT_TRUE(rectsDifferBeyondTolerance(base, Rect(100, 200, 40, 160.76)));
}

TEST(CursorBox, PointerAboveTheBandTouchesWithin24Points)
{
    const Rect band(0, 100, 200, 28); // top edge at 128
    // The band grows by 2 to a top of 130, and the box reaches 22 below the pointer. At 152 the
    // two edges only meet, which is not a touch.
    EXPECT_TRUE(cursorBoxTouchesBand(false, band, {50, 128 + 23.99}));
    EXPECT_FALSE(cursorBoxTouchesBand(false, band, {50, 128 + 24}));
    // Right of the band: the box hangs right of the pointer, the band grows by 2.
    EXPECT_TRUE(cursorBoxTouchesBand(false, band, {201.9, 110}));
    EXPECT_FALSE(cursorBoxTouchesBand(false, band, {202, 110}));
    // Left of the band: the box is 16 wide.
    EXPECT_TRUE(cursorBoxTouchesBand(false, band, {-17.9, 110}));
    EXPECT_FALSE(cursorBoxTouchesBand(false, band, {-18, 110}));
}

TEST(CursorBox, ExtendDownReachesNinePointsFurtherBelow)
{
    const Rect band(0, 100, 200, 28); // bottom edge at 100; the box's top is the pointer
    EXPECT_FALSE(cursorBoxTouchesBand(false, band, {50, 98}));
    EXPECT_TRUE(cursorBoxTouchesBand(false, band, {50, 98.1}));
    // The grown bottom edge moves from 98 to 89, again without counting the edge itself.
    EXPECT_TRUE(cursorBoxTouchesBand(true, band, {50, 89.1}));
    EXPECT_FALSE(cursorBoxTouchesBand(true, band, {50, 89}));
}

TEST(CursorBox, EmptyBandAndNonFinitePointerNeverTouch)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rect band(0, 100, 200, 28);
    EXPECT_FALSE(cursorBoxTouchesBand(false, band, {inf, 110}));
    EXPECT_FALSE(cursorBoxTouchesBand(true, band, {50, -inf}));
    EXPECT_FALSE(cursorBoxTouchesBand(false, band, {nan, 110}));
    // Without a check for emptiness, growing by 2 would turn this rectangle into a small target
    // that the box overlaps.
    EXPECT_FALSE(cursorBoxTouchesBand(false, Rect(), {0, 0}));
    EXPECT_FALSE(cursorBoxTouchesBand(false, Rect(0, 100, 200, 0), {50, 110}));
}
