/*
 * Checks the timing and interpolation of the short flight that moves a hovered member's frame,
 * from clamped progress through the easing curve to the test for a flight that has run too long.
 * The current time is passed in, so no clock is involved.
 */
#include "model/stacks/StackValues.h"
#include "model/stacks/hover/MemberHoverFlightMath.h"

#include <gtest/gtest.h>
#include <limits>

using namespace MemberHoverFlightMath;

namespace {

StackMemberHoverFrameFlight flightOf(double startedAt, double duration)
{
    return {{}, {}, Rect(100, 200, 300, 400), Rect(100, 208, 300, 400), startedAt, duration};
}

} // namespace

TEST(MemberHoverFlightMathTest, ProgressIsClampedAndAnUntellableTimeCountsAsTheStart)
{
    struct Case
    {
        double startedAt;
        double duration;
        double now;
        double progress;
    };
    // Comparisons with NaN are false, so a plain clamp could let it through; a NaN on either side
    // of the subtraction must give 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {10, 0.5, 10.25, 0.5}, {10, 0.2, 9, 0}, // before its start
        {10, 0.2, 11, 1},                       // long past its end
        {10, 0, 10, 0},                         // 0 / 0
        {10, 0, 10.5, 1},                       // no duration, past its start
        {10, 0.2, nan, 0},     {nan, 0.2, 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(progress(flightOf(c.startedAt, c.duration), c.now), c.progress)
            << c.startedAt << " " << c.duration << " " << c.now;
}

TEST(MemberHoverFlightMathTest, TheFrameEasesOutCubicallyOnEveryEdge)
{
    StackMemberHoverFrameFlight flight = flightOf(0, 1);
    // All four values change, so an edge left out would show. At half time x moves 0.875 × 80 =
    // 70, from 100 to 170, and the width 0.875 × 40 = 35, from 300 to 335.
    flight.targetFrame = Rect(180, 280, 340, 480);
    EXPECT_EQ(frameAt(flight, 0), flight.startFrame);
    // 1 − (1 − 0.5)³ = 0.875 of the way.
    EXPECT_EQ(frameAt(flight, 0.5), Rect(170, 270, 335, 470));
    EXPECT_EQ(frameAt(flight, 1), flight.targetFrame);
}

TEST(MemberHoverFlightMathTest, DurationsAndTheOverdueLine)
{
    EXPECT_EQ(liftSeconds(false), 0.14);
    EXPECT_EQ(liftSeconds(true), 0.24);
    EXPECT_EQ(lowerSeconds(false), 0.18);
    EXPECT_EQ(lowerSeconds(true), 0.22);
    // Planned to end at 10.2: still counted as running 0.2 s later, not 0.3 s later.
    const StackMemberHoverFrameFlight flight = flightOf(10, 0.2);
    EXPECT_FALSE(isOverdue(flight, 10.4));
    EXPECT_TRUE(isOverdue(flight, 10.5));
}
