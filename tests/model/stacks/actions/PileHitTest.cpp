/*
 * Checks when a dragged frame hits a pile: its centre lies inside, or the shared area is at least
 * 40 % of the smaller of the two.
 */
#include "model/stacks/actions/PileHit.h"

#include <gtest/gtest.h>

TEST(PileHitTest, ACentreOnThePileOrTwoFifthsOfTheSmallerAreaHitsIt)
{
    const Rect pile(0, 0, 100, 100);
    struct Case
    {
        const char *name;
        Rect frame;
        bool hits;
    };
    // Shifted by 60, the frame shares 40 × 100 = 4000 of 10000. A frame without area must not pass
    // as sharing 0 of 0.
    const Case cases[] = {
        {"exactly 40 % shared, centre outside", {60, 0, 100, 100}, true},
        {"39.9 % shared, centre outside", {60.1, 0, 100, 100}, false},
        {"centre inside with a sliver shared", {-20, -20, 80, 80}, true},
        {"a small frame wholly inside", {10, 10, 10, 10}, true},
        // Half the pile, though a thirty-second of the frame: the smaller area counts.
        {"a large frame over half the pile", {50, -300, 400, 400}, true},
        {"only an edge touching", {100, 0, 100, 100}, false},
        {"apart", {300, 300, 100, 100}, false},
        {"a frame without area on the edge", {100, 50, 0, 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PileHit::frameHitsPile(pile, c.frame), c.hits) << c.name;
}
