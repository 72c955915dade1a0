/*
 * Checks the measures, colours and text of popover menu rows. Widths go from the label through
 * naturalWidth to itemWidth, and menuTint supplies the kind of colour from which the fills and the
 * foreground are derived. All of these are plain functions without shared state.
 */
#include "model/popover/PopoverMenuMetrics.h"

#include <gtest/gtest.h>

namespace Metrics = PopoverMenuMetrics;

TEST(PopoverMenuMetrics, RowWidthRoundsTheLabelUpAndAddsTheInsets)
{
    // 40.3 rounds up to 41, and insets of 32 make 73; the flag adds another 22, giving 95.
    EXPECT_DOUBLE_EQ(Metrics::naturalWidth(40.3, false), 73);
    EXPECT_DOUBLE_EQ(Metrics::naturalWidth(40.3, true), 95);
    EXPECT_DOUBLE_EQ(Metrics::naturalWidth(41, false), 73);
    EXPECT_DOUBLE_EQ(Metrics::itemWidth(73, std::nullopt), 73);
    // The optional width can only widen a row: 120 replaces 73, but 80 does not shrink 95.
    EXPECT_DOUBLE_EQ(Metrics::itemWidth(73, 120), 120);
    EXPECT_DOUBLE_EQ(Metrics::itemWidth(95, 80), 95);
}

TEST(PopoverMenuMetrics, PressedFillIsTheTintFourteenPercentTowardBlack)
{
    // Each channel is multiplied by 0.86 and alpha is left alone; hovering lowers alpha instead.
    const Rgb pressed = Metrics::pressedFill({1, 0.5, 0, 1});
    EXPECT_NEAR(pressed.red, 0.86, 1e-12);
    EXPECT_NEAR(pressed.green, 0.43, 1e-12);
    EXPECT_NEAR(pressed.blue, 0, 1e-12);
    EXPECT_DOUBLE_EQ(pressed.alpha, 1);
    EXPECT_DOUBLE_EQ(Metrics::hoverFill({1, 0.5, 0, 1}).alpha, 0.92);
}

TEST(PopoverMenuMetrics, ForegroundContrastsWithTheTint)
{
    EXPECT_EQ(Metrics::contrastingForeground({1, 0.9, 0, 1}), (Rgb{0, 0, 0, 0.85}));
    EXPECT_EQ(Metrics::contrastingForeground({0.1, 0.1, 0.5, 1}), (Rgb{1, 1, 1, 0.96}));
}

TEST(PopoverMenuMetrics, MenuTintReadsSixHexDigitsElseMidGrey)
{
    struct Case
    {
        QString hex;
        Rgb tint;
    };
    const Rgb grey{0.5, 0.5, 0.5, 1};
    // Every # is dropped, even one between digits, before the six digits are counted.
    for (const Case &c : {Case{"FF8000", Rgb::fromBytes(255, 128, 0)},
                          Case{"#336699", Rgb::fromBytes(0x33, 0x66, 0x99)},
                          Case{"##33#6699", Rgb::fromBytes(0x33, 0x66, 0x99)},
                          Case{"33669", grey}, Case{"3366990", grey}, Case{"GG6699", grey},
                          Case{"", grey}})
        EXPECT_EQ(Metrics::menuTint(c.hex), c.tint) << c.hex.toStdString();
}

TEST(PopoverMenuMetrics, AmpersandsInNamesAreDoubled)
{
    EXPECT_EQ(Metrics::escapedMenuText("Tom & Jerry"), "Tom && Jerry");
    // Qt menus read a single & as a shortcut mark and && as a literal one. A pair already in the
    // name is doubled too, so the text must be escaped just once.
    EXPECT_EQ(Metrics::escapedMenuText("&&"), "&&&&");
    EXPECT_EQ(Metrics::escapedMenuText("Plain"), "Plain");
}
