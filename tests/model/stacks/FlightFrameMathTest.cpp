/*
 * Checks the numbers behind a flight from one frame to another: how far it overshoots, when the
 * content is frozen during it, and how its duration is divided. The functions depend on their
 * arguments only, so the cases can stand in any order.
 */
#include "model/stacks/FlightFrameMath.h"

#include <gtest/gtest.h>

using namespace FlightFrameMath;

TEST(FlightFrameMathTest, SoloOvershootIsFifteenPercentOfTheTripUpToTheMaximum)
{
    const Rect screen(0, 0, 2000, 2000);
    // Fifteen percent of 200 is 30, cut to the maximum of 10. The trip of 40 below stays under it
    // with 6.
    EXPECT_EQ(soloRecoilFrame(Rect(0, 0, 100, 100), Rect(200, 0, 100, 100), 10, screen),
              Rect(210, 0, 100, 100));
    EXPECT_EQ(soloRecoilFrame(Rect(0, 0, 100, 100), Rect(40, 0, 100, 100), 10, screen),
              Rect(46, 0, 100, 100));
    // Leaving the screen drops the overshoot; it is not shortened.
    EXPECT_EQ(soloRecoilFrame(Rect(0, 0, 100, 100), Rect(200, 0, 100, 100), 10,
                              Rect(0, 0, 305, 2000)),
              std::nullopt);
    EXPECT_EQ(soloRecoilFrame(Rect(0, 0, 100, 100), Rect(200, 0, 100, 100), 10, std::nullopt),
              std::nullopt);
    // The origin does not move and only the width changes, so there is no direction to overshoot
    // in.
    EXPECT_EQ(soloRecoilFrame(Rect(0, 0, 100, 100), Rect(0, 0, 200, 100), 10, screen),
              std::nullopt);
}

TEST(FlightFrameMathTest, ContentFreezesOnlyForMarkedResizesOrLongResizingTrips)
{
    struct Case
    {
        Rect from;
        Rect to;
        // Only the check for a single flight receives this. With the same shrink to 250 it says no
        // at 0 and yes at 5, while the group check says yes both times.
        double maxRecoil;
        bool alone;
        bool group;
    };
    const Rect base(0, 0, 300, 400);
    const Case cases[] = {
        {base, Rect(150, 0, 306, 400), 0, true, true},  // far, 2% wider
        {base, Rect(150, 0, 300, 400), 0, false, false}, // far, same size
        {base, Rect(500, 0, 300, 400), 0, false, false}, // a pure move never freezes
        {base, Rect(0, 0, 310, 400), 0, false, false},
        {base, Rect(0, 0, 316, 400), 0, true, true},    // 316 > 1.05 x 300
        {base, Rect(0, 0, 300, 250), 0, false, true},   // 250 < 0.65 x 400
        {base, Rect(0, 0, 300, 250), 5, true, true},
        {base, Rect(0, 0, 300, 270), 5, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(freezesContentAlone(c.from, c.to, c.maxRecoil), c.alone) << c.to.width();
        EXPECT_EQ(freezesContentInGroup(c.from, c.to), c.group) << c.to.height();
    }
}

TEST(FlightFrameMathTest, LegsSplitTheDurationOnlyWithAnOvershoot)
{
    const Legs withRecoil = legs(defaultSeconds, true);
    // The two legs add up to 0.48 seconds, 65 percent for the travel and 35 for settling; without
    // an overshoot the travel takes it all.
    EXPECT_DOUBLE_EQ(withRecoil.travel, 0.312);
    EXPECT_DOUBLE_EQ(withRecoil.settle, 0.168);
    EXPECT_DOUBLE_EQ(legs(0.42, false).travel, 0.42);
    // The result is the largest single change among x, y, width and height, regardless of sign: 1,
    // 0.5, 1.5 and 0 give 1.5.
    EXPECT_DOUBLE_EQ(drift(Rect(0, 0, 100, 100), Rect(1, -0.5, 101.5, 100)), 1.5);
}
