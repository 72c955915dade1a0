/*
 * Checks that a title font is left alone when its line fits the height limit and otherwise shrinks
 * to the largest size that fits, but not below a minimum.
 */
#include "model/appearance/fonts/TitleFontFitting.h"
#include "platform/desktop/fonts/Fonts.h"

#include <gtest/gtest.h>

using namespace TitleFontFitting;

TEST(TitleFontFittingTest, AFittingFontIsReturnedAsItIs)
{
    const QFont font = Fonts::system(14);
    // If this size did not fit, the equality below would say nothing about fonts that do.
    ASSERT_LE(lineHeight(font), titleLineHeightLimit());
    EXPECT_EQ(fitTitleFont(font), font);
    EXPECT_GT(titleLineHeightLimit(), 18);
}

TEST(TitleFontFittingTest, ALargeFontShrinksUntilItsLineFits)
{
    const QFont large = Fonts::system(40);
    const QFont fitted = fitTitleFont(large);
    EXPECT_LE(lineHeight(fitted), titleLineHeightLimit());
    EXPECT_LT(fitted.pixelSize(), large.pixelSize());
    EXPECT_EQ(fitted.family(), large.family());
    // The largest size that fits: one step up would not.
    EXPECT_GT(lineHeight(Fonts::sized(fitted, fitted.pixelSize() + 1)), titleLineHeightLimit());
}

TEST(TitleFontFittingTest, AnImpossibleLimitStopsAtTheMinimumSize)
{
    const QFont fitted = fitTitleFont(Fonts::system(30), 3);
    EXPECT_GE(fitted.pixelSize(), minimumPoints);
    // Allows one step above the minimum.
    EXPECT_LE(fitted.pixelSize(), minimumPoints + 1);
}
