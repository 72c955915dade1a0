#include "model/values/RelativePlace.h"

#include <gtest/gtest.h>

TEST(RelativePlaceTest, AFrameKeepsItsShareOfTheFreeRoomOnEachAxis)
{
    const Rect from(0, 0, 1000, 800), to(2000, 100, 1600, 1000);
    // A quarter into the free width (800) and half into the free height (600).
    EXPECT_EQ(originKeepingRelativePlace(Rect(200, 300, 200, 200), from, to),
              Point(2000 + 0.25 * 1400, 100 + 0.5 * 800));
    // Past the far edge counts as at it; before the near edge as at it.
    EXPECT_EQ(originKeepingRelativePlace(Rect(900, -50, 200, 200), from, to),
              Point(2000 + 1400, 100));
    // Wider than its room: at the start of that axis.
    EXPECT_EQ(originKeepingRelativePlace(Rect(300, 300, 1200, 200), from, to).x, 2000);
}
