#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"
#include "model/bubbles/StackBarTheme.h"

#include <gtest/gtest.h>

namespace {

constexpr StackBarTheme lightTheme{.isDark = false};
constexpr StackBarTheme darkTheme{.isDark = true};
const Rgb themeWhite{1, 1, 1, 1};
const Rgb themeBlack{0, 0, 0, 1};

void expectHsv(const Rgb &color, double hue, double saturation, double brightness)
{
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    EXPECT_NEAR(hsv.hue, hue, 1e-12);
    EXPECT_NEAR(hsv.saturation, saturation, 1e-12);
    EXPECT_NEAR(hsv.value, brightness, 1e-12);
    EXPECT_EQ(color.alpha, 1);
}

} // namespace

TEST(StackBarThemeTest, TheAccentHoldsSaturationAndBrightnessInTheLightBandOrBrightensOnDark)
{
    // Light: saturation capped at 0.82 and brightness at 0.72; a grey is raised to 0.58 and
    // 0.62, taking hue 0.
    expectHsv(lightTheme.accentColor({1, 0, 0, 1}), 0, 0.82, 0.72);
    expectHsv(lightTheme.accentColor({0.5, 0.5, 0.5, 0.3}), 0, 0.58, 0.62);
    // Inside the band nothing moves but the alpha.
    expectHsv(lightTheme.accentColor(ColorMath::rgbFromHsv(0.6, 0.7, 0.65).withAlpha(0.5)), 0.6, 0.7,
              0.65);
    // Dark: the dark-background accent rule; a grey stays grey at brightness 0.7.
    expectHsv(darkTheme.accentColor({0.5, 0.5, 0.5, 1}), 0, 0, 0.7);
    EXPECT_EQ(darkTheme.accentColor({0.2, 0.4, 0.9, 1}), (AccentColor::adjusted({0.2, 0.4, 0.9, 1}, true)));
}

TEST(StackBarThemeTest, LuminanceSpansBlackToWhiteOnTheWcagCurve)
{
    EXPECT_EQ(themeWhite.relativeLuminance(), 1);
    EXPECT_EQ(themeBlack.relativeLuminance(), 0);
    EXPECT_DOUBLE_EQ(Rgb::contrastRatio(themeWhite, themeBlack), 21);
    // 0.03928 is the last channel on the straight part of the curve; alpha takes no part.
    EXPECT_DOUBLE_EQ((Rgb{0.03928, 0, 0, 0.2}).relativeLuminance(), 0.2126 * 0.03928 / 12.92);
}

TEST(StackBarThemeTest, ContrastFitKeepsWhatStandsOutAndBlendsTheRestTowardTheFarEnd)
{
    // Mid grey on white is about 3.98, above 1.9: unchanged, alpha too.
    const Rgb grey{0.5, 0.5, 0.5, 0.4};
    EXPECT_EQ(ColorMath::contrastFit(grey, themeWhite), grey);

    // Equal colours (ratio 1): toward white on a dark background, black on a light one; the
    // first of 0.15, 0.25, ... that reaches 1.9 wins.
    struct Case
    {
        Rgb color;
        Rgb target;
        double first;
        double before;
    };
    const Case cases[] = {
        {{0.2, 0.2, 0.2, 1}, themeWhite, 0.25, 0.15},
        {{0.8, 0.8, 0.8, 1}, themeBlack, 0.35, 0.25},
    };
    for (const Case &c : cases) {
        const Rgb fitted = ColorMath::contrastFit(c.color, c.color);
        EXPECT_EQ(fitted, ColorMath::blend(c.color, c.target, c.first));
        EXPECT_GE(Rgb::contrastRatio(fitted, c.color), 1.9);
        EXPECT_LT(Rgb::contrastRatio(ColorMath::blend(c.color, c.target, c.before), c.color), 1.9);
    }

    // A grey just darker than luminance 0.5 cannot reach 1.9 by 0.85 toward white: the blend
    // at 0.85 stands. Alpha blends toward the target's.
    const Rgb nearHalf{0.735, 0.735, 0.735, 0.5};
    ASSERT_LT(nearHalf.relativeLuminance(), 0.5);
    const Rgb fitted = ColorMath::contrastFit(nearHalf, nearHalf.withAlpha(1));
    EXPECT_EQ(fitted, ColorMath::blend(nearHalf, themeWhite, 0.85));
    EXPECT_LT(Rgb::contrastRatio(fitted, nearHalf), 1.9);
    EXPECT_DOUBLE_EQ(fitted.alpha, 0.925);
}
