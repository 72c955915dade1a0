/*
 * Checks which presses near the top of a window hit its badge row, on either side.
 */
#include "model/stacks/actions/SealedTitlePress.h"
#include "model/values/Geometry.h"

#include <gtest/gtest.h>

namespace {

struct SealedPressCase
{
    // Measured from the window's top left with y running down, so the badges' band is y 0 to 40.
    QPointF point;
    double badgeRowWidth;
    bool badgesOnLeft;
    bool hits;
};

} // namespace

// A 300 × 400 window; a 60-point badge row reaches 50 points in from the badges' side.
TEST(SealedTitlePressTest, TheTopFortyPointsAcrossTheRowLessTenCount)
{
    // Both limits are inclusive. On the right the row begins at 300 - (60 - 10) = 250. A row of 8
    // is used up by the 10 taken off, and one of 900 covers the full width.
    const Size window{300, 400};
    const SealedPressCase cases[] = {
        {{250, 10}, 60, false, true}, {{249.5, 10}, 60, false, false},
        {{299, 40}, 60, false, true}, {{299, 40.5}, 60, false, false},
        {{50, 0}, 60, true, true},    {{50.5, 0}, 60, true, false},
        {{250, 10}, 60, true, false}, {{299, 10}, 8, false, false},
        {{0, 39}, 900, false, true},  {{299, 39}, 900, true, true},
    };
    for (const SealedPressCase &press : cases)
        EXPECT_EQ(SealedTitlePress::hitsBadges(press.point, window, press.badgeRowWidth,
                                               press.badgesOnLeft),
                  press.hits)
            << press.point.x() << ", " << press.point.y() << " row " << press.badgeRowWidth
            << (press.badgesOnLeft ? " left" : " right");
}
