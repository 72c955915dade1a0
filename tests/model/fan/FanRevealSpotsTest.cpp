/*
 * Checks where the reveal bubble may appear on each display and which display it is on now.
 * fanRevealOnLeftSide reads the side from the bubble's place on the home display, and
 * fanRevealSpots applies that side to every display, giving each a corner, a pill zone and a
 * larger trigger around it. y grows upwards from the bottom edge.
 */
#include "model/fan/FanRevealSpots.h"

#include <gtest/gtest.h>

namespace {

void expectRect(const Rect &actual, const Rect &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

void expectSpotPoint(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

const Rect laptopFrame(0, 0, 1440, 900);

// The default visible frame leaves out the top 25 points and reaches the bottom edge, so no dock
// is in play.
FanRevealDisplay laptop(const Rect &visible = {0, 0, 1440, 875}, double scale = 1)
{
    return {ScreenInfo{laptopFrame, visible, QStringLiteral("1")}, scale};
}

TEST(FanRevealSpotsTest, ASpotHoldsTheCornerThePillAndTheTriggerAtTheEdge)
{
    const SpringRevealSpot right = fanRevealSpot(laptop(), false, RevealPillSize::Standard);
    expectSpotPoint(right.corner, {1376.8, 10});
    // The pill stands 5 points from the edge: 1430 + 5 = 1435. The trigger adds 8 points inwards,
    // 10 above and 10 below, and runs out to the edge itself, 1422 + 18 = 1440, so a pointer
    // pushed against the edge still hits it.
    expectRect(right.zone, {1430, 8.1, 5, 34});
    expectRect(right.trigger, {1422, -1.9, 18, 54});
    EXPECT_EQ(right.screenFrame, laptopFrame);

    const SpringRevealSpot longPill = fanRevealSpot(laptop(), false, RevealPillSize::Long);
    EXPECT_NEAR(longPill.zone.height(), 53.55, 1e-9);
    EXPECT_NEAR(longPill.trigger.height(), 73.55, 1e-9);

    const SpringRevealSpot left = fanRevealSpot(laptop(), true, RevealPillSize::Standard);
    expectSpotPoint(left.corner, {10, 10});
    expectRect(left.zone, {5, 8.1, 5, 34});
    expectRect(left.trigger, {0, -1.9, 18, 54});

    // The pill's size and its distance from the edge grow with the display's scale.
    const SpringRevealSpot scaled =
        fanRevealSpot(laptop({0, 0, 1440, 875}, 1.5), false, RevealPillSize::Standard);
    // At 1.5 the pill is 7.5 by 51 and 7.5 points from the edge, and its middle stays at the
    // unscaled height: -0.4 + 25.5 = 8.1 + 17 = 25.1. The trigger's margins grow too, to 12
    // inwards and 15 above and below.
    expectRect(scaled.zone, {1425, 36.6 - 25.5 - 11.5, 7.5, 51});
    expectRect(scaled.trigger, {1413, -0.4 - 15, 27, 81});
}

TEST(FanRevealSpotsTest, TheCornerSitsOnTheFullFrameOnlyAboveADock)
{
    const struct
    {
        double visibleBottom;
        double cornerY;
    } cases[] = {{70, 10}, {12.5, 10}, {12, 22}, {0, 10}};
    // A bottom inset of 12 is too small to be a dock, so the corner sits 10 above the visible
    // frame, 12 + 10 = 22. At 12.5 it counts as one and the corner drops to 10 above the full
    // frame.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.visibleBottom);
        const ScreenInfo screen{laptopFrame, {0, c.visibleBottom, 1440, 900 - c.visibleBottom}, ""};
        EXPECT_NEAR(fanCornerOrigin(screen, false).y, c.cornerY, 1e-9);
    }
}

TEST(FanRevealSpotsTest, EveryDisplayTakesTheHomeDisplaysSide)
{
    const Rect homeVisible(0, 0, 1440, 875);
    EXPECT_TRUE(fanRevealOnLeftSide(homeVisible, {9, 9, 67.2, 67.2}));
    EXPECT_FALSE(fanRevealOnLeftSide(homeVisible, {1377.8, 9, 67.2, 67.2}));

    const FanRevealDisplay second{ScreenInfo{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, "2"}, 1};
    const QList<SpringRevealSpot> spots =
        fanRevealSpots({laptop(), second}, true, RevealPillSize::Standard);
    ASSERT_EQ(spots.size(), 2);
    expectSpotPoint(spots[0].corner, {10, 10});
    expectSpotPoint(spots[1].corner, {1450, 10});
    EXPECT_EQ(spots[1].screenFrame, second.screen.frame);
    EXPECT_TRUE(fanRevealSpots({}, true, RevealPillSize::Standard).isEmpty());
}

TEST(FanRevealSpotsTest, TheBubblesDisplayIsTheSpotUnderItsCentreElseTheOneItOverlaps)
{
    const Rect second(1440, 0, 1920, 1080);
    const QList<SpringRevealSpot> spots = {{{}, {}, {}, laptopFrame}, {{}, {}, {}, second}};
    const QList<Rect> frames = {laptopFrame, second};
    EXPECT_EQ(fanRevealCurrentScreenFrame(spots, frames, {1500, 10, 67.2, 67.2}), second);
    // Centre off both displays, frame overlapping the second only.
    EXPECT_EQ(fanRevealCurrentScreenFrame(spots, frames, {1400, 1070, 67.2, 67.2}), second);
    // With no spots the overlap still answers.
    EXPECT_EQ(fanRevealCurrentScreenFrame({}, frames, {1400, 1070, 67.2, 67.2}), second);
    EXPECT_EQ(fanRevealCurrentScreenFrame(spots, frames, {5000, 5000, 67.2, 67.2}), std::nullopt);
}

} // namespace
