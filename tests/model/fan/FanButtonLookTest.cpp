/*
 * Checks how a button's rules and two amounts, pressed and hovered, give its look, and how a
 * brightness shift is applied to a colour. FanButtonLook::at() takes the pressed amount first, and
 * both run from 0 to 1 so that an animation can pass values in between. The circle and capsule
 * rules differ in how they treat hovering.
 */
#include "model/fan/FanButtonLook.h"

#include <gtest/gtest.h>

using FanButtonLook::Look;

TEST(FanButtonLookTest, TheRoundButtonDarkensWhenPressedAndLightensWhenOnlyHovered)
{
    const FanButtonLook::Rules &circle = FanButtonLook::circle;
    const Look rest = FanButtonLook::at(circle, 0, 0);
    const Look hovered = FanButtonLook::at(circle, 0, 1);
    const Look pressed = FanButtonLook::at(circle, 1, 0);
    // At rest the look equals the default one, so an idle button is drawn without any change.
    EXPECT_EQ(rest, Look{});
    EXPECT_GT(hovered.fillBrightness, 0);
    EXPECT_EQ(hovered.scale, 1);
    EXPECT_LT(pressed.fillBrightness, 0);
    EXPECT_LT(pressed.scale, 1);
    // Pressed wins over hovered.
    EXPECT_EQ(FanButtonLook::at(circle, 1, 1), pressed);
    // An eased press half way looks half way between rest and pressed.
    const Look half = FanButtonLook::at(circle, 0.5, 0);
    EXPECT_DOUBLE_EQ(half.fillBrightness, pressed.fillBrightness / 2);
    EXPECT_DOUBLE_EQ(half.scale, (1 + pressed.scale) / 2);
}

TEST(FanButtonLookTest, TheCapsuleDarkensAllOfItselfWhenPressedAndIgnoresHover)
{
    // Unlike the circle, this one has a second brightness shift for the whole button beside that
    // of the fill.
    const FanButtonLook::Rules &capsule = FanButtonLook::capsule;
    EXPECT_EQ(FanButtonLook::at(capsule, 0, 1), (Look{0, 0, 1}));
    // The fill is darkened by its own shift and by the whole button's.
    EXPECT_EQ(FanButtonLook::at(capsule, 1, 1), (Look{-0.05, -0.05, 0.94}));
}

TEST(FanButtonLookTest, ABrightnessShiftMovesEveryChannelWithinRangeAndKeepsAlpha)
{
    // Each channel is clamped on its own: 0.03 - 0.05 stops at 0 and 0.97 + 0.06 stops at 1, while
    // the other channels still move by the full amount.
    const struct
    {
        Rgb color;
        double amount;
        Rgb shifted;
    } cases[] = {
        {{0.5, 0.2, 0.9, 0.07}, 0.06, {0.56, 0.26, 0.96, 0.07}},
        // Black cannot darken, white cannot lighten.
        {{0, 0.03, 1, 0.5}, -0.05, {0, 0, 0.95, 0.5}},
        {{1, 0.97, 0, 1}, 0.06, {1, 1, 0.06, 1}},
    };
    for (const auto &entry : cases) {
        const Rgb shifted = FanButtonLook::brightnessShifted(entry.color, entry.amount);
        EXPECT_DOUBLE_EQ(shifted.red, entry.shifted.red);
        EXPECT_DOUBLE_EQ(shifted.green, entry.shifted.green);
        EXPECT_DOUBLE_EQ(shifted.blue, entry.shifted.blue);
        // Alpha is compared exactly because no arithmetic should touch it.
        EXPECT_EQ(shifted.alpha, entry.shifted.alpha);
    }
}
