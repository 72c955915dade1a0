#include "model/footnotes/FootnoteBalloonPlacement.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace FootnoteBalloonPlacement;

namespace {

const Rect screen(0, 0, 1920, 1080);

Rect anchorAt(double midY)
{
    return {150, midY - 5, 10, 10};
}

TEST(FootnoteBalloonPlacement, StandsRightOfTheNoteWhenThereIsRoomElseLeft)
{
    const Placement right = beside(Rect(100, 300, 300, 400), screen, anchorAt(500), 220);
    EXPECT_EQ(right.frame.x(), 402);
    EXPECT_EQ(right.arrowSide, ArrowSide::Left);
    EXPECT_EQ(right.frame.width(), 297);

    const Placement left = beside(Rect(1500, 300, 300, 400), screen, anchorAt(500), 220);
    EXPECT_EQ(left.frame.x(), 1201);
    EXPECT_EQ(left.arrowSide, ArrowSide::Right);
}

TEST(FootnoteBalloonPlacement, MiddleSitsOnePointAboveTheAnchorAndTheArrowPointsAtIt)
{
    const Placement p = beside(Rect(100, 300, 300, 400), screen, anchorAt(500), 220);
    EXPECT_EQ(p.frame.y(), 500 - 110 + 1);
    EXPECT_EQ(p.arrowY, 111);
}

TEST(FootnoteBalloonPlacement, KeepsInsideTheVisibleFrame)
{
    // Neither side fits: the balloon stays 8 points inside even over the note.
    const Placement wide = beside(Rect(100, 300, 1700, 400), screen, anchorAt(500), 220);
    EXPECT_EQ(wide.frame.x(), 8);

    // An anchor near the top: the balloon's top stays 8 below the top, the arrow 18 below it.
    const Placement top = beside(Rect(100, 600, 300, 470), screen, anchorAt(1079), 220);
    EXPECT_EQ(top.frame.maxY(), 1080 - 8);
    EXPECT_EQ(top.arrowY, 18);

    // No screen at all: the origin lands at 8, 8.
    const Placement none = beside(Rect(100, 300, 300, 400), Rect(), anchorAt(500), 220);
    EXPECT_EQ(none.frame.origin, (Point{8, 8}));
}

TEST(FootnoteBalloonPlacement, ArrowStaysOffTheEdgesAndCentresInShortBalloons)
{
    EXPECT_EQ(arrowY(0, 220, -500), 202); // below the balloon: 18 above its bottom
    EXPECT_EQ(arrowY(0, 36, 500), 18);   // 36 or less: half the height
    EXPECT_EQ(arrowY(0, 30, -9), 15);
    EXPECT_EQ(arrowY(0, 220, std::nan("")), 18);
}

TEST(FootnoteBalloonPlacement, DrawnTipClearsTheCorners)
{
    EXPECT_EQ(drawnTipY(0, 220), 25.5);
    EXPECT_EQ(drawnTipY(500, 220), 220 - 25.5);
    EXPECT_EQ(drawnTipY(0, 50), 24.5);
}

TEST(FootnoteBalloonPlacement, ResizingKeepsSideAndXAndHasAMinimumHeight)
{
    const Placement p = resized(1201, ArrowSide::Right, screen, anchorAt(500), 100);
    EXPECT_EQ(p.frame.height(), 140);
    EXPECT_EQ(p.frame.x(), 1201);
    EXPECT_EQ(p.arrowSide, ArrowSide::Right);
    EXPECT_EQ(resized(402, ArrowSide::Left, screen, anchorAt(500), 209.5).frame.height(), 209.5);
    EXPECT_EQ(heightForContent(std::nan("")), 140);
}

} // namespace
