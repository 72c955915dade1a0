/*
 * Checks the area arithmetic for covered windows: unionArea must count shared area once, and
 * isFrameCovered must compare the covered share of a frame with a given threshold.
 */
#include "windows/visibility/WindowCover.h"

#include <gtest/gtest.h>

TEST(WindowCoverTest, UnionAreaCountsOverlapsOnce)
{
    // 100 + 100 less the shared 5 x 5 square gives 175.
    EXPECT_DOUBLE_EQ(unionArea({Rect(0, 0, 10, 10), Rect(5, 5, 10, 10)}), 175);
    EXPECT_DOUBLE_EQ(unionArea({Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)}), 100);
    // Touching rectangles add up without a gap or a double count.
    EXPECT_DOUBLE_EQ(unionArea({Rect(0, 0, 10, 10), Rect(0, 10, 10, 5)}), 150);
    EXPECT_DOUBLE_EQ(unionArea({}), 0);
}

TEST(WindowCoverTest, NinetyPercentCoveredCountsAsBuried)
{
    const Rect window(0, 0, 100, 100);
    struct Case
    {
        const char *name;
        QList<Rect> covers;
        bool covered;
    };
    // The threshold is inclusive: 9,000 of 10,000 is covered, 8,900 is not. The two 60-high strips
    // share 20 and so reach the full 100, while two covers over the same half stay at 50 percent.
    const QList<Case> cases = {
        {"a 100 x 90 strip", {Rect(0, 0, 100, 90)}, true},
        {"a 100 x 89 strip", {Rect(0, 0, 100, 89)}, false},
        {"top and bottom overlapping in a band", {Rect(0, 0, 100, 60), Rect(0, 40, 100, 60)},
         true},
        {"two covers over the same half", {Rect(0, 0, 100, 50), Rect(0, 0, 100, 50)}, false},
        {"a larger cover sticking out", {Rect(-50, -50, 200, 200)}, true},
        {"a cover beside it", {Rect(100, 0, 100, 100)}, false},
        {"a zero-height cover", {Rect(0, 0, 100, 0)}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isFrameCovered(window, c.covers, 0.9), c.covered) << c.name;
}

TEST(WindowCoverTest, TinyFramesAreNeverCovered)
{
    // Even a full cover does not count for a 1 x 1 frame; 1 x 2 is judged normally.
    EXPECT_FALSE(isFrameCovered(Rect(0, 0, 1, 1), {Rect(-10, -10, 50, 50)}, 0.9));
    EXPECT_TRUE(isFrameCovered(Rect(0, 0, 1, 2), {Rect(-10, -10, 50, 50)}, 0.9));
}
