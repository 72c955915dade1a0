/*
 * Checks how text becomes a swatch colour: each # is removed wherever it stands, then exactly six
 * hex digits in either case give the colour, and other text, even with a leading space, gives
 * gray.
 */
#include "model/stacks/actions/ColorSwatchFill.h"

#include <gtest/gtest.h>

TEST(ColorSwatchFill, SixHexDigitsOnceEveryHashIsGoneElseMiddleGray)
{
    const Rgb gray{0.5, 0.5, 0.5, 1};
    const Rgb peach = Rgb::fromBytes(0xF0, 0xB0, 0x90);
    for (const auto &[text, fill] : {
             std::pair{"F0B090", peach},
             {"#f0b090", peach},
             {"##F0#B090#", peach},
             {"F0B09", gray},
             {"F0B0900", gray},
             {" F0B090", gray},
             {"0x1234", gray},
             {"F0B09G", gray},
             {"", gray},
         })
        EXPECT_EQ(colorSwatchFill(QString::fromLatin1(text)), fill) << text;
}
