/*
 * Checks where a pile's bar goes and whether it lies or stands, with y growing upwards. It lies
 * above the pile if it fits there, else it stands at the right, then at the left, and is finally
 * clamped 4 points inside the screen.
 */
#include "model/stacks/StackBarPlacement.h"

#include <gtest/gtest.h>

// A 1440 × 900 visible frame; the bar is 200 × 27.9 lying down and 27.9 × 150 standing.
TEST(StackBarPlacementTest, AboveThePileElseBesideItInsideTheScreen)
{
    const Rect visible(0, 0, 1440, 900);
    struct Case
    {
        const char *what;
        Rect pile;
        bool lock;
        StackBarPlacement::Placement placement;
    };
    // A pile whose top is at 880 leaves no room, as 880 + 8 + 27.9 passes 900. Standing, the bar
    // keeps 6 points from the pile: 800 + 6 = 806 at the right, 1120 - 6 - 27.9 = 1086.1 at the
    // left.
    const Case cases[] = {
        {"room above: centred, 8 pt over the top",
         {500, 100, 300, 400},
         false,
         {false, {550, 508}}},
        {"centred past the left edge: 4 pt in", {0, 100, 100, 400}, false, {false, {4, 508}}},
        {"centred past the right edge: 4 pt in",
         {1340, 100, 100, 400},
         false,
         {false, {1236, 508}}},
        {"no room above: standing at the right", {500, 480, 300, 400}, false, {true, {806, 729.5}}},
        {"at the right edge: the left side", {1120, 480, 300, 400}, false, {true, {1086.1, 729.5}}},
        {"neither side fits: right, clamped in",
         {0, 480, 1440, 400},
         false,
         {true, {1408.1, 729.5}}},
        {"locked: standing though there is room", {500, 100, 300, 400}, true, {true, {806, 349.5}}},
        {"a low pile's bar stays 4 pt above the bottom",
         {500, -100, 300, 120},
         true,
         {true, {806, 4}}},
    };
    for (const Case &c : cases) {
        const StackBarPlacement::Placement placed =
            StackBarPlacement::place(c.pile, visible, {200, 27.9}, {27.9, 150}, c.lock);
        EXPECT_EQ(placed.vertical, c.placement.vertical) << c.what;
        // Sums with 27.9 are not exact in binary, hence the tolerance.
        EXPECT_NEAR(placed.origin.x, c.placement.origin.x, 1e-9) << c.what;
        EXPECT_NEAR(placed.origin.y, c.placement.origin.y, 1e-9) << c.what;
    }
}
