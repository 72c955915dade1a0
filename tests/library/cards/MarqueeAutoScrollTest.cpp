#include "library/cards/MarqueeAutoScroll.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
const Rect marqueeTestViewport(0, 100, 800, 600); // lines at 126 (no inset) and 674
}

TEST(MarqueeAutoScrollTest, SpeedJumpsAtTheTriggerLinesAndRampsOverAFixedDistance)
{
    struct Case
    {
        double pointerY;
        double inset;
        double speed;
    };
    const Case cases[] = {
        {126, 0, 0},                         // on the top line
        {674, 0, 0},                         // on the bottom line
        {400, 52, 0},                        // between the lines
        {125.999, 0, -180.0068},             // just past the top line: no ramp up from zero
        {674.001, 0, 180.0068},              // just past the bottom line
        {100, 0, -(180 + 720 * 26.0 / 106)}, // the viewport's edge: about 357
        {727, 0, 540},                       // 53 past the bottom line
        {20, 0, -900},                       // 106 past the top line
        {-500, 0, -900},                     // far beyond: stays at the maximum
        {900, 0, 900},
        {178, 52, 0}, // the inset moves the top line to 78 below the viewport
        {177, 52, -(180 + 720 / 106.0)},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(
            MarqueeAutoScroll::scrollVelocity(marqueeTestViewport, {10, c.pointerY}, c.inset),
            c.speed, 1e-3)
            << c.pointerY << " inset " << c.inset;
    EXPECT_DOUBLE_EQ(MarqueeAutoScroll::topTriggerLine(marqueeTestViewport, 52) - 100, 78);
    EXPECT_DOUBLE_EQ(MarqueeAutoScroll::topTriggerLine(marqueeTestViewport, 0) - 100, 26);
}

TEST(MarqueeAutoScrollTest, UnmeasuredShortOrUndefinedInputs)
{
    // Not measured yet: never scrolls, even far past an edge.
    EXPECT_EQ(MarqueeAutoScroll::scrollVelocity(Rect(0, 100, 800, 0), {10, -400}, 0), 0);
    EXPECT_EQ(MarqueeAutoScroll::scrollVelocity(Rect(0, 100, 800, -5), {10, 900}, 0), 0);
    // Too short for both bands and the inset: the overlap scrolls up.
    const Rect shortViewport(0, 100, 800, 90); // top line 178, bottom line 164
    EXPECT_LT(MarqueeAutoScroll::scrollVelocity(shortViewport, {10, 170}, 52), 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(MarqueeAutoScroll::scrollVelocity(marqueeTestViewport, {10, nan}, 0), 0);
}

TEST(MarqueeAutoScrollTest, FrameStepsAndOffsetsStayWithinTheirLimits)
{
    using namespace MarqueeAutoScroll;
    EXPECT_DOUBLE_EQ(frameStep(std::nullopt, 5), 1.0 / 60);
    EXPECT_DOUBLE_EQ(frameStep(5.0, 5.2), 1.0 / 15);    // a stalled frame
    EXPECT_DOUBLE_EQ(frameStep(5.0, 5.001), 1.0 / 240); // a burst of frames
    EXPECT_DOUBLE_EQ(frameStep(5.0, 4.0), 1.0 / 240);   // a stamp that went back
    EXPECT_NEAR(frameStep(5.0, 5.02), 0.02, 1e-12);

    EXPECT_DOUBLE_EQ(nextScrollOffset(100, 180, 1.0 / 60, 1000), 103);
    EXPECT_DOUBLE_EQ(nextScrollOffset(100, 900, 1.0 / 15, 1000), 160);
    EXPECT_DOUBLE_EQ(nextScrollOffset(10, -900, 1.0 / 60, 1000), 0); // not -5
    EXPECT_DOUBLE_EQ(nextScrollOffset(995, 900, 1.0 / 60, 1000), 1000);
    EXPECT_DOUBLE_EQ(nextScrollOffset(0, 900, 1.0 / 60, -40), 0); // content shorter than view
    EXPECT_DOUBLE_EQ(nextScrollOffset(std::numeric_limits<double>::quiet_NaN(), 900, 1.0 / 60, 50),
                     0);
}
