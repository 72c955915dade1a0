/*
 * Checks a gate that confirms a hover only once the pointer has slowed down, and a test for points
 * in the top strip of a rectangle. The gate's first sample is a seed; each later one gets its
 * speed from the sample before it, and the slow run must last for the settle time. A fast sample
 * ends the run, and a non-finite one empties the gate. The caller supplies the time, so the tests
 * need no waiting.
 */
#include "model/chrome/ActionRailHoverIntentGate.h"
#include "model/chrome/TopBand.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double hoverGatePoll = ActionRailHoverIntentGate::pollInterval;

// Feeds one sample with the note rail's speed limit and settle time; the stack rail's limits are
// passed by hand where they matter.
bool hoverGateNoteSample(ActionRailHoverIntentGate &gate, Point point, double time)
{
    return gate.sample(point, time, ActionRailHoverIntentGate::noteRailMaxSpeed,
                       ActionRailHoverIntentGate::noteRailSettleTime);
}

} // namespace

TEST(ActionRailHoverIntentGateTest, StillPointerConfirmsAtTheFirstPollAfterTheSeed)
{
    ActionRailHoverIntentGate gate;
    EXPECT_FALSE(hoverGateNoteSample(gate, {500, 690}, 10));
    EXPECT_EQ(gate.enteredAt, 10);
    // The seed already starts a slow run, which is why a pointer at rest needs just one more poll.
    EXPECT_EQ(gate.settledAt, 10);
    EXPECT_TRUE(hoverGateNoteSample(gate, {500, 690}, 10 + hoverGatePoll));
}

TEST(ActionRailHoverIntentGateTest, FastCrossingNeverConfirmsAndSlowingConfirmsAtTheNextPoll)
{
    ActionRailHoverIntentGate gate;
    double time = 0;
    double x = 100;
    EXPECT_FALSE(hoverGateNoteSample(gate, {x, 690}, time));
    for (int poll = 0; poll < 10; ++poll) {
        time += hoverGatePoll;
        // 900 points per second is above the limit of 850, so every poll clears settledAt and the
        // time spent moving never adds up.
        x += 900 * hoverGatePoll;
        EXPECT_FALSE(hoverGateNoteSample(gate, {x, 690}, time)) << "poll " << poll;
        EXPECT_FALSE(gate.settledAt.has_value());
    }
    time += hoverGatePoll;
    x += 800 * hoverGatePoll;
    // The slow run counts from the previous poll: 0.04 s already exceed the settle time.
    EXPECT_TRUE(hoverGateNoteSample(gate, {x, 690}, time));
}

TEST(ActionRailHoverIntentGateTest, SpeedLimitIsInclusiveAndStackRailLimitsDiffer)
{
    ActionRailHoverIntentGate gate;
    hoverGateNoteSample(gate, {0, 0}, 0);
    EXPECT_TRUE(hoverGateNoteSample(gate, {34, 0}, 0.04)); // exactly 850 points per second

    ActionRailHoverIntentGate stackGate;
    // With a settle time of 0.08 the first poll at 0.04 is only halfway. At exactly 0.08 it
    // confirms, so this limit is inclusive too.
    stackGate.sample({0, 0}, 0, 700, 0.08);
    EXPECT_FALSE(stackGate.sample({0, 0}, 0.04, 700, 0.08));
    EXPECT_TRUE(stackGate.sample({0, 0}, 0.08, 700, 0.08));
}

TEST(ActionRailHoverIntentGateTest, NonFiniteSampleEmptiesTheGateAndTheNextOneSeedsAgain)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // A bad x, a bad y and a bad time each have to be caught, since a speed computed from any of
    // them would be meaningless.
    for (const auto &[point, time] : {std::pair{Point{nan, 0}, 1.0}, std::pair{Point{0, infinity}, 1.0},
                                      std::pair{Point{0, 0}, nan}}) {
        ActionRailHoverIntentGate gate;
        hoverGateNoteSample(gate, {0, 0}, 0.96);
        EXPECT_FALSE(hoverGateNoteSample(gate, point, time));
        EXPECT_TRUE(gate.isEmpty());
        EXPECT_EQ(gate, ActionRailHoverIntentGate{});
        // Nothing of the bad sample is kept, so this one has no predecessor and cannot confirm.
        EXPECT_FALSE(hoverGateNoteSample(gate, {0, 0}, 1.04)); // a new seed
        EXPECT_TRUE(hoverGateNoteSample(gate, {0, 0}, 1.08));
    }
}

TEST(ActionRailHoverIntentGateTest, ClockGoingBackwardsAsksForAFreshSlowRun)
{
    ActionRailHoverIntentGate gate;
    hoverGateNoteSample(gate, {0, 0}, 5);
    EXPECT_FALSE(hoverGateNoteSample(gate, {0, 0}, 4));
    EXPECT_FALSE(gate.settledAt.has_value());
    // The earlier time is stored all the same, so the next interval is measured from 4 and not
    // from 5.
    EXPECT_EQ(gate.previousTime, 4);
    // Still earlier than the entry: never slow enough to count.
    EXPECT_FALSE(hoverGateNoteSample(gate, {0, 0}, 4.9));
    // Past the entry again: the slow run counts from the previous sample.
    EXPECT_TRUE(hoverGateNoteSample(gate, {0, 0}, 5.04));
    // The run began at the previous sample and lasts 5.04 − 4.9 = 0.14 s, longer than the settle
    // time.
    EXPECT_EQ(gate.settledAt, 4.9);
}

TEST(ActionRailHoverIntentGateTest, ResetEmptiesEveryField)
{
    ActionRailHoverIntentGate gate;
    hoverGateNoteSample(gate, {3, 4}, 1);
    gate.reset();
    // Comparing with a new gate covers fields that are added later as well, as long as they take
    // part in the comparison.
    EXPECT_EQ(gate, ActionRailHoverIntentGate{});
}

TEST(TopBandTest, PointsInAndOutOfTheTopBand)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rect note(500, 400, 300, 300); // maxY 700
    struct Case
    {
        Point point;
        Rect rect;
        double band;
        bool inside;
    };
    // With y growing upwards, a band of 28 under maxY 700 covers 672 up to but not including 700.
    // A band that is zero, negative or NaN holds no point, and one taller than the note is cut off
    // at the note's own edges.
    const Case cases[] = {
        {{600, 690}, note, 28, true},
        {{600, 672}, note, 28, true},  // exactly on the band's lower edge
        {{600, 671.9}, note, 28, false},
        {{600, 700}, note, 28, false}, // maxY itself is outside the rectangle
        {{600, 690}, note, 0, false},
        {{600, 690}, note, -5, false},
        {{600, 690}, note, nan, false},
        {{600, 401}, note, 1000, true}, // a band taller than the note covers all of it
        {{499, 690}, note, 28, false},
        {{nan, 690}, note, 28, false},
        {{600, 690}, Rect(500, 400, 0, 300), 28, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pointIsInTopBand(c.point, c.rect, c.band), c.inside)
            << c.point.x << "," << c.point.y << " band " << c.band;
}
