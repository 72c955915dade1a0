/*
 * Checks when the offsets of single members count as one move of the whole pile, and that the
 * first offset is the result.
 */
#include "model/stacks/actions/PileMoveOffset.h"

#include <gtest/gtest.h>

TEST(PileMoveOffsetTest, OnlyOffsetsThatAgreeAndGoBeyondAPointMoveThePile)
{
    // Both limits are one point per axis: (0.8, 0.8) is longer than a point yet does not move the
    // pile. A difference of exactly 1 still agrees, while a move of exactly 1 is too small.
    const struct
    {
        const char *what;
        QList<Point> offsets;
        std::optional<Point> moved;
    } cases[] = {
        {"no member measured", {}, std::nullopt},
        {"all dragged 40 right", {{40, 0}, {40, 0}, {40, 0}}, Point{40, 0}},
        {"within a point of the first", {{40, -12}, {41, -11}, {39, -13}}, Point{40, -12}},
        {"one just beyond a point apart", {{40, 0}, {41.5, 0}}, std::nullopt},
        {"one stray, the rest still", {{0, 0}, {0, 0}, {0.8, 0}}, std::nullopt},
        {"all moved 0.8 pt", {{0.8, 0.8}, {0.8, 0.8}}, std::nullopt},
        {"all moved exactly 1 pt", {{1, -1}, {1, -1}}, std::nullopt},
        {"the first alone decides the reference", {{1.5, 0}, {0.6, 0}}, Point{1.5, 0}},
        {"moved apart", {{10, 0}, {20, 0}}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PileMoveOffset::wholePileOffset(c.offsets), c.moved) << c.what;
}
