#include "model/fan/FanMenuPlacement.h"

#include <gtest/gtest.h>

TEST(FanMenuPlacementTest, TheMenuOpensAboveItsAnchorCentredOnIt)
{
    // Its bottom edge 4 points above the anchor's top (70), its middle on the anchor's (120).
    EXPECT_EQ(FanMenuPlacement::topLeftAbove({100, 50, 40, 20}, {200, 90}), (Point{20, 164}));
    // A display below and left of the main one.
    EXPECT_EQ(FanMenuPlacement::topLeftAbove({-300, -500, 60, 30}, {100, 40}), (Point{-320, -426}));
}
