/*
 * Checks how a swipe over the fan is read. FanScrollAxisLock adds up the movement of a swipe until
 * one axis is clear, then holds that axis until an event flagged as a beginning starts over.
 * FanScrollGestureState carries such a lock with its own running sums and computes how far the fan
 * stretches past its end.
 */
#include "model/fan/FanScrollGesture.h"

#include <gtest/gtest.h>

namespace {

using Axis = FanScrollAxis;

struct AxisCase
{
    const char *name;
    double dx;
    double dy;
    std::optional<Axis> expected;
};

TEST(FanScrollGestureTest, TheFirstEventOfASwipeLocksOnlyOnceItIsDecisive)
{
    // 8 and 8 add up to 16 and stay undecided; 9 and 9 reach 18, where an axis is chosen even
    // without a clear lead. Signs don't matter: -11 beats 9.
    const AxisCase cases[] = {
        {"5 sideways is too short", 5, 0, std::nullopt},
        {"5 downwards is too short", 0, -5, std::nullopt},
        {"7 mostly sideways", 7, 1, Axis::Horizontal},
        {"7 mostly upwards", -1, 7, Axis::Vertical},
        {"45 degrees below 18 together", 8, 8, std::nullopt},
        {"45 degrees at 18 together: a tie is vertical", 9, 9, Axis::Vertical},
        {"no clear lead, the larger wins", -11, 9, Axis::Horizontal},
        {"no clear lead, upwards larger", 9, -11, Axis::Vertical},
    };
    for (const AxisCase &c : cases) {
        FanScrollAxisLock lock;
        EXPECT_EQ(lock.decide(true, c.dx, c.dy), c.expected) << c.name;
        EXPECT_EQ(lock.axis, c.expected) << c.name;
    }
}

TEST(FanScrollGestureTest, ALockedAxisHoldsUntilTheNextSwipeBegins)
{
    FanScrollAxisLock lock;
    EXPECT_EQ(lock.decide(true, 3, 0), std::nullopt);
    // Neither event is decisive alone; together they make 7 sideways against 1.
    EXPECT_EQ(lock.decide(false, 4, 1), Axis::Horizontal) << "the sums carry across events";
    EXPECT_EQ(lock.accumulatedX, 7);

    EXPECT_EQ(lock.decide(false, 0, 80), Axis::Horizontal) << "however vertical it turns";
    EXPECT_EQ(lock.accumulatedY, 1) << "nothing is added once locked";

    EXPECT_EQ(lock.decide(true, 0, 2), std::nullopt) << "a new swipe starts afresh";
    EXPECT_EQ(lock.accumulatedX, 0);
    EXPECT_EQ(lock.accumulatedY, 2);
}

TEST(FanScrollGestureTest, TheRubberBandGrowsWithTheViewportAndStopsAt36)
{
    struct Case
    {
        double overscroll;
        double width;
        double expected;
    };
    // The stretch is 0.32 * d / (1 + d / width), so 100 on 1000 gives 100 / 1.1 * 0.32, about
    // 29.09. A width of 0 counts as 1, which avoids dividing by zero. 400 on 1000 would give about
    // 91.4 and is cut to 36.
    const Case cases[] = {
        {100, 1000, 100 / 1.1 * 0.32},
        {-100, 1000, -100 / 1.1 * 0.32},
        {0, 1000, 0},
        {100, 0, 100 / 101.0 * 0.32}, // no width yet: a stretch below 0.32
        {400, 1000, 36},
        {-100000, 970.2, -36},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(FanScrollGestureState::rubberBandOffset(c.overscroll, c.width), c.expected,
                    1e-9)
            << c.overscroll << " on " << c.width;
    EXPECT_NEAR(FanScrollGestureState::rubberBandOffset(100, 1000), 29.09, 0.005);
}

TEST(FanScrollGestureTest, AResetLeavesOnlyTheEarliestNextStep)
{
    FanScrollGestureState gesture;
    gesture.lock.decide(true, 10, 0);
    gesture.accumulatedX = 20;
    gesture.wallOverscroll = -40;
    gesture.nextStepEarliest = 12.5;

    gesture.reset();
    EXPECT_EQ(gesture.lock.axis, std::nullopt);
    EXPECT_EQ(gesture.lock.accumulatedX, 0);
    EXPECT_EQ(gesture.accumulatedX, 0);
    EXPECT_EQ(gesture.wallOverscroll, 0);
    // The time before which no further step may happen survives, so a reset can't bring the next
    // step forward.
    EXPECT_EQ(gesture.nextStepEarliest, 12.5);
}

} // namespace
