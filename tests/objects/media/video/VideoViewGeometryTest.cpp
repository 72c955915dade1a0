#include "TestSupport.h"
#include "objects/media/video/VideoViewGeometry.h"

#include <gtest/gtest.h>

using namespace VideoViewGeometry;

namespace {

// Exact, unlike QRectF's own comparison.
void expectRect(const QRectF &rect, double x, double y, double width, double height)
{
    EXPECT_EQ(rect.x(), x);
    EXPECT_EQ(rect.y(), y);
    EXPECT_EQ(rect.width(), width);
    EXPECT_EQ(rect.height(), height);
}

} // namespace

TEST(VideoViewGeometry, TheMiddleOfThePictureKeepsItsBoundsWithinThePicture)
{
    // The width takes its lower bound 96; the height's lower bound 56 yields to the 50 there.
    expectRect(centerPassThroughRect({8, 8, 100, 50}), 10, 8, 96, 50);
    expectRect(centerPassThroughRect({0, 0, 600, 338}), 150, 121, 300, 96);
    EXPECT_TRUE(centerPassThroughRect({0, 0, 0, 40}).isNull());
}

TEST(VideoViewGeometry, TheObjectMovesFromTheBandsTheControlsLeaveFree)
{
    const QRectF body(0, 0, 600, 338);
    const QList<QRectF> zones = moveZoneRects(body, 0, centerPassThroughRect(body));
    // From 56 below the top to 44 above the bottom, cut in four around the middle.
    ASSERT_EQ(zones.size(), 4);
    expectRect(zones[0], 0, 56, 600, 65);
    expectRect(zones[1], 0, 217, 600, 77);
    expectRect(zones[2], 0, 121, 150, 96);
    expectRect(zones[3], 450, 121, 150, 96);
    // A picture of 100 or less has no band between the strips: only its sides move it.
    EXPECT_TRUE(
        moveZoneRects({0, 0, 300, 100}, 0, centerPassThroughRect({0, 0, 300, 100})).isEmpty());
    for (const auto &[width, side] : {std::pair{50.0, 8.0}, {87.5, 14.0}, {70.0, 11.2}}) {
        const QList<QRectF> strips = sideMoveStripRects({0, 0, width, 80}, {0, 0, width, 80});
        ASSERT_EQ(strips.size(), 2);
        EXPECT_DOUBLE_EQ(strips[0].width(), side);
        EXPECT_DOUBLE_EQ(strips[1].left(), width - side);
    }
}

TEST(VideoViewGeometry, HandlesInsideTheControlBarGrabOnlyNearTheirMiddle)
{
    const QRectF body(8, 8, 600, 338);
    // The se handle's middle is the body's bottom right; the bar covers the last 44 points.
    const QPointF se(608, 346);
    EXPECT_EQ(resizeCorner(se + QPointF(-12, -9), body, 0, false), std::nullopt);
    EXPECT_EQ(resizeCorner(se + QPointF(-6, -6), body, 0, false), Corner::se);
    EXPECT_EQ(resizeCorner(se + QPointF(12, 9), body, 0, false), Corner::se) << "outside the body";
    EXPECT_EQ(resizeCorner(se + QPointF(30, 0), body, 0, false), std::nullopt);
    EXPECT_EQ(resizeCorner({20, 20}, body, 0, false), Corner::nw);
    // The lower handles sit above a caption.
    EXPECT_EQ(resizeCorner(se + QPointF(3, -26), body, 26, false), Corner::se);

    // An audio object's bar is never a handle: only from outside.
    const QRectF bar(8, 8, 240, 42);
    EXPECT_EQ(resizeCorner({14, 14}, bar, 0, true), std::nullopt);
    EXPECT_EQ(resizeCorner({8 - 12, 8}, bar, 0, true), Corner::nw);
}

TEST(VideoViewGeometry, BadgesSitUnderThePictureAndRiseAboveItsBar)
{
    for (const auto &[width, rises] : {std::pair{239.5, false}, {240.0, true}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(badgesRise(true, {8, 8, width, 135}), rises);
    }
    EXPECT_FALSE(badgesRise(false, {8, 8, 400, 135}));

    const QRectF body(8, 8, 400, 226);
    const BadgeFrames resting = videoBadgeFrames(body, 26, false, true, true);
    expectRect(*resting.footnote, 408 - 6 - 18, 234 - 26 - 6 - 18, 18, 18);
    expectRect(*resting.reminder, 408 - 6 - 43, 234 - 26 - 6 - 18, 18, 18);
    const BadgeFrames raised = videoBadgeFrames(body, 0, true, false, true);
    EXPECT_FALSE(raised.footnote);
    expectRect(*raised.reminder, 408 - 8 - 43, 234 - 44 - 8 - 18, 18, 18);
    // A short picture never pushes them above its top.
    EXPECT_EQ(videoBadgeFrames({8, 8, 300, 50}, 26, true, true, false).footnote->top(), 16);

    // An audio object's badges stand beside its bar, the reminder first.
    const QRectF audio(8, 8, 240, 42);
    const BadgeFrames both = audioBadgeFrames(audio, 0, true, true);
    expectRect(*both.reminder, 254, 18, 22, 22);
    expectRect(*both.footnote, 282, 18, 22, 22);
    expectRect(*audioBadgeFrames(audio, 0, true, false).footnote, 254, 18, 22, 22);
}
