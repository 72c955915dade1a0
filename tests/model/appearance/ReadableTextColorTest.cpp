/*
 * Checks the choice between near-black and white text by their worst contrast over a list of
 * backgrounds: near-black is the answer for an empty list, and white has to win to be chosen.
 */
#include "model/appearance/ColorMath.h"

#include <gtest/gtest.h>

TEST(ReadableTextColorTest, WhiteOnlyWhenItReadsBetterOverEveryBackground)
{
    const Rgb nearBlack{0.08, 0.09, 0.12, 1};
    const Rgb white{1, 1, 1, 1};
    const Rgb black{0, 0, 0, 1};
    EXPECT_EQ(ColorMath::readableTextColor({}), nearBlack);
    EXPECT_EQ(ColorMath::readableTextColor({white}), nearBlack);
    EXPECT_EQ(ColorMath::readableTextColor({black}), white);
    EXPECT_EQ(ColorMath::readableTextColor({Rgb{0.1, 0.2, 0.6, 1}}), white);
    // White's worst background is white itself (1:1); near-black still tells itself from black.
    EXPECT_EQ(ColorMath::readableTextColor({black, white}), nearBlack);
}
