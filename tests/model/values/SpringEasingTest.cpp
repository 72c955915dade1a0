/*
 * Checks a spring curve for its exact end points, its slight overshoot and the time it takes to
 * settle. It also checks that equal template arguments give one shared object.
 */
#include "model/values/SpringEasing.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SpringEasingTest, SwingsPastTheTargetAndSettlesWithinAThousandthByItsTime)
{
    // The arguments are whole numbers: 240 thousandths and 84 hundredths match the 0.24 and 0.84
    // given to position below.
    const SpringEasing &spring = SpringEasings::spring<240, 84>();
    EXPECT_DOUBLE_EQ(spring.curve.valueForProgress(0), 0);
    EXPECT_DOUBLE_EQ(spring.curve.valueForProgress(1), 1);
    double highest = 0;
    for (int i = 1; i < 100; ++i)
        highest = std::max(highest, spring.curve.valueForProgress(i / 100.0));
    EXPECT_GT(highest, 1); // underdamped: it overshoots
    EXPECT_LT(highest, 1.02);
    // Samples a whole second, since a swinging spring can pass through 1 before it has come to
    // rest.
    for (double seconds = spring.seconds; seconds < spring.seconds + 1; seconds += 0.01)
        EXPECT_LT(std::abs(SpringEasing::position(seconds, 0.24, 0.84) - 1), 0.001) << seconds;
}

TEST(SpringEasingTest, SettleTimesOfTheSpringsInUse)
{
    // Rounded up to 10 ms: a stiffer or more damped spring settles sooner.
    EXPECT_DOUBLE_EQ(SpringEasing::settleSeconds(0.24, 0.84), 0.35);
    EXPECT_DOUBLE_EQ(SpringEasing::settleSeconds(0.26, 0.82), 0.38);
    EXPECT_DOUBLE_EQ(SpringEasing::settleSeconds(0.32, 0.66), 0.56);
    const SpringEasing &first = SpringEasings::spring<320, 66>();
    EXPECT_EQ(&first, (&SpringEasings::spring<320, 66>())); // made once
}
