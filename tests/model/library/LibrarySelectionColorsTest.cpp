/*
 * Checks how a selected library item is tinted and which text colour goes on that tint. The tint
 * takes an accent hex, the appearance and possibly a theme; a theme can replace the accent with a
 * colour of its own, and the result is clamped in saturation and brightness. The text tests feed
 * such tints into the text colour function and measure the contrast it reaches. Colours are
 * compared as HSV where a clamp is checked and as RGB where the exact result matters.
 */
#include "model/appearance/StickyColor.h"
#include "model/library/LibrarySelectionColors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drops alpha, so tests that care about opacity check it on the Rgb value.
ColorMath::Hsv hsvOf(const Rgb &color)
{
    return ColorMath::hsvFromRgb(color.red, color.green, color.blue);
}

QString hexOfHsv(double hue, double saturation, double brightness)
{
    return ColorMath::hexFromHsv(hue, saturation, brightness);
}

} // namespace

TEST(LibrarySelectionColorsTest, TintIgnoresHashesAndReadsBadHexAsGrey)
{
    for (const bool dark : {false, true})
        EXPECT_EQ(librarySelectionTint(u"#3366CC", dark, {}),
                  librarySelectionTint(u"3366CC", dark, {}));

    // Five digits, seven digits and a character outside the hex range all count as unreadable.
    // Grey has brightness 0.5, which light mode leaves alone and dark mode raises to its minimum
    // of 0.88.
    for (const QString &bad : {u"3366C"_s, u"3366CG"_s, u""_s, u"3366CCC"_s}) {
        const ColorMath::Hsv light = hsvOf(librarySelectionTint(bad, false, {}));
        EXPECT_DOUBLE_EQ(light.saturation, 0) << bad.toStdString();
        EXPECT_DOUBLE_EQ(light.value, 0.5) << bad.toStdString();
        const ColorMath::Hsv dark = hsvOf(librarySelectionTint(bad, true, {}));
        EXPECT_DOUBLE_EQ(dark.saturation, 0) << bad.toStdString();
        EXPECT_DOUBLE_EQ(dark.value, 0.88) << bad.toStdString();
    }
}

TEST(LibrarySelectionColorsTest, TintClampsSaturationAndBrightnessByAppearance)
{
    // White has no saturation, so only brightness is clamped: 1 comes down to 0.66 in light mode
    // and stays 1 in dark mode.
    EXPECT_EQ(librarySelectionTint(u"FFFFFF", false, {}), (Rgb{0.66, 0.66, 0.66, 1}));
    EXPECT_EQ(librarySelectionTint(u"FFFFFF", true, {}), (Rgb{1, 1, 1, 1}));

    // Light mode holds brightness between 0.42 and 0.66, dark mode raises it to at least 0.88.
    // Saturation is raised to 0.44 in light and 0.58 in dark, so 0.3 with brightness 0.5 becomes
    // 0.58 and 0.88 in dark mode. A saturation of 0.05 is exempt, since raising it would give a
    // grey accent a visible hue.
    const struct
    {
        double saturation, brightness;
        bool dark;
        double wantSaturation, wantBrightness;
    } cases[] = {
        {0.9, 0.2, false, 0.9, 0.42},  // a dim accent is raised
        {0.9, 0.95, false, 0.9, 0.66}, // a bright one lowered
        {0.9, 0.2, true, 0.9, 0.88},    {0.3, 0.5, false, 0.44, 0.5},  {0.3, 0.5, true, 0.58, 0.88},
        {0.05, 0.9, false, 0.05, 0.66}, // nearly grey stays nearly grey
        {0.05, 0.9, true, 0.05, 0.9},   {0.05, 0.3, true, 0.05, 0.88},
    };
    for (const auto &c : cases) {
        const QString hex = hexOfHsv(0.6, c.saturation, c.brightness);
        // The hex rounds each channel, so its hue is no longer exactly 0.6. Comparing with the hue
        // read back from the hex allows the tight 1e-9 tolerance.
        const ColorMath::Hsv given = hsvOf(ColorMath::colorFromHex(hex));
        const Rgb tint = librarySelectionTint(hex, c.dark, {});
        const ColorMath::Hsv got = hsvOf(tint);
        const std::string label = hex.toStdString() + (c.dark ? " dark" : " light");
        EXPECT_NEAR(got.hue, given.hue, 1e-9) << label;
        // Hex rounding moves a kept value a little; a clamped one is exact.
        EXPECT_NEAR(got.saturation, c.wantSaturation, 0.01) << label;
        EXPECT_NEAR(got.value, c.wantBrightness, 0.01) << label;
        EXPECT_EQ(tint.alpha, 1) << label;
    }
}

TEST(LibrarySelectionColorsTest, ThemesTintWithTheirOwnLightColour)
{
    const QList<StickyColor> themes = StickyPalette::listedThemes();
    const auto lightHeader = std::ranges::find_if(themes, [](StickyColor theme) {
        return ColorMath::hexColorIsLight(StickyPalette::headerHex(theme));
    });
    // The iterator is dereferenced next, so a palette without a light header must end the test
    // here.
    ASSERT_NE(lightHeader, themes.end());
    const QString header = StickyPalette::headerHex(*lightHeader);
    for (const bool dark : {false, true}) {
        EXPECT_EQ(librarySelectionTint(u"3366CC", dark, *lightHeader),
                  librarySelectionTint(header, dark, {}));
        // With a light theme colour the item's own accent plays no part, so even an unreadable one
        // changes nothing.
        EXPECT_EQ(librarySelectionTint(u"zz", dark, *lightHeader),
                  librarySelectionTint(header, dark, {}));
    }

    // Each theme falls back from its header to its accent to its text colour.
    for (const StickyColor theme : themes) {
        const QString header = StickyPalette::headerHex(theme);
        const QString accent = StickyPalette::accentHex(theme);
        // The text colour is the last resort and is taken without a lightness check.
        const QString source = ColorMath::hexColorIsLight(header)   ? header
                               : ColorMath::hexColorIsLight(accent) ? accent
                                                                    : StickyPalette::textHex(theme);
        // Red is passed as the accent so that a theme which wrongly used it would show up, unless
        // its own colour gave the same tint.
        EXPECT_EQ(librarySelectionTint(u"FF0000", false, theme),
                  librarySelectionTint(source, false, {}))
            << StickyPalette::id(theme).toStdString();
    }

    // A paper colour tints with the item's accent.
    EXPECT_EQ(librarySelectionTint(u"3366CC", false, StickyColor::Yellow),
              librarySelectionTint(u"3366CC", false, {}));
}

TEST(LibrarySelectionColorsTest, TextColourKeepsAReadableHexAndLiftsADarkOne)
{
    const Rgb lightGrey = librarySelectionTint(u"FFFFFF", false, {});
    EXPECT_EQ(librarySelectionTextColor(lightGrey, u"#222222"_s),
              ColorMath::colorFromHex(u"222222"));

    const Rgb darkBlue = librarySelectionTint(u"0000FF", false, {});
    const Rgb darkText = ColorMath::colorFromHex(u"000033");
    // Precondition for the next checks: the dark text must start below 4.5, otherwise it would be
    // kept unchanged and nothing would be lifted.
    ASSERT_LT(Rgb::contrastRatio(darkText, darkBlue), 4.5);
    const Rgb lifted = librarySelectionTextColor(darkBlue, u"000033"_s);
    EXPECT_GE(Rgb::contrastRatio(lifted, darkBlue), 4.5);
    // Red starts at 0 and blue at 0x33; both must rise, so the text gets lighter to gain contrast
    // instead of darker.
    EXPECT_GT(lifted.red, darkText.red);
    EXPECT_GT(lifted.blue, darkText.blue);
    EXPECT_EQ(lifted.alpha, 1);

    // Without a text colour: near-black on a light tint, white on a dark one.
    EXPECT_EQ(librarySelectionTextColor(lightGrey, std::nullopt), (Rgb{0.08, 0.09, 0.12, 1}));
    EXPECT_EQ(librarySelectionTextColor(darkBlue, std::nullopt), (Rgb{1, 1, 1, 1}));
    // A bad text hex is mid grey, pushed until it reads on mid grey.
    const Rgb grey = librarySelectionTint(u"", false, {});
    EXPECT_GE(Rgb::contrastRatio(librarySelectionTextColor(grey, u"nothex"_s), grey), 4.5);
}
