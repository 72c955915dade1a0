#include "model/appearance/ColorMath.h"
#include "model/appearance/JotBarAccentPalette.h"

#include <QtCore/QString>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

JotBarAccentPalette jotPaletteOf(std::optional<QString> hex, bool dark = false,
                                 bool increaseContrast = false, bool reduceTransparency = false)
{
    return JotBarAccentPalette(hex, hex, hex, dark, increaseContrast, reduceTransparency);
}

ColorMath::Hsv jotHsb(const Rgb &color)
{
    return ColorMath::hsvFromRgb(color.red, color.green, color.blue);
}

// The background the accent is measured against: halfway between the two surface colours.
Rgb jotMiddleOf(const JotBarAccentPalette &palette)
{
    const Rgb &top = palette.backgroundTop;
    const Rgb &bottom = palette.backgroundBottom;
    return {(top.red + bottom.red) / 2, (top.green + bottom.green) / 2,
            (top.blue + bottom.blue) / 2, 1};
}

} // namespace

TEST(JotBarAccentPaletteTest, HexIsTrimmedTakesOneHashAndNeedsSixDigits)
{
    for (bool dark : {false, true}) {
        const JotBarAccentPalette none = jotPaletteOf(std::nullopt, dark);
        for (const char16_t *text : {u"FFF", u"A1B2CZ", u"A1B2C", u"##A1B2C3", u"", u"0xA1B2"})
            EXPECT_EQ(jotPaletteOf(QString::fromUtf16(text), dark), none)
                << QString::fromUtf16(text).toStdString();
        const JotBarAccentPalette typed = jotPaletteOf(u" #a1b2c3\n"_s, dark);
        EXPECT_EQ(typed, jotPaletteOf(u"A1B2C3"_s, dark));
        EXPECT_NE(typed, none);
    }
}

TEST(JotBarAccentPaletteTest, WithoutAnyColourEverythingFollowsTheFallbackPink)
{
    const double pinkHue = ColorMath::hsvFromRgb(0.906, 0.612, 0.694).hue;
    for (bool dark : {false, true}) {
        const JotBarAccentPalette palette(u"nope"_s, std::nullopt, u"FFF"_s, dark, false, false);
        EXPECT_EQ(palette, jotPaletteOf(std::nullopt, dark));
        for (const Rgb &color : {palette.backgroundTop, palette.backgroundBottom, palette.hintTop,
                                 palette.accent, palette.identity})
            EXPECT_NEAR(jotHsb(color).hue, pinkHue, 1e-9);
    }
}

TEST(JotBarAccentPaletteTest, ColoursFallBackFromAccentToTopToBottom)
{
    const QString red = u"E53935"_s;
    const QString blue = u"1E88E5"_s;
    // The accent follows the top colour when it has none of its own; the bottom the top.
    EXPECT_EQ(JotBarAccentPalette(std::nullopt, red, blue, false, false, false),
              JotBarAccentPalette(red, red, blue, false, false, false));
    EXPECT_EQ(JotBarAccentPalette(blue, red, std::nullopt, false, false, false),
              JotBarAccentPalette(blue, red, red, false, false, false));
    // Without a top colour the surfaces take the accent's.
    EXPECT_EQ(JotBarAccentPalette(red, std::nullopt, std::nullopt, false, false, false),
              jotPaletteOf(red));
}

TEST(JotBarAccentPaletteTest, AccentReadsOnTheMiddleOfTheBackground)
{
    for (const char16_t *hex : {u"E53935", u"1E88E5", u"FDD835", u"43A047", u"8E24AA", u"FFFFFF",
                                u"000000", u"808080"}) {
        for (bool dark : {false, true}) {
            for (bool increaseContrast : {false, true}) {
                const JotBarAccentPalette palette =
                    jotPaletteOf(QString::fromUtf16(hex), dark, increaseContrast);
                const double required = increaseContrast ? 6.5 : 4.6;
                const ColorMath::Hsv accent = jotHsb(palette.accent);
                SCOPED_TRACE(QString::fromUtf16(hex).toStdString() + (dark ? " dark" : " light") +
                             (increaseContrast ? " more contrast" : ""));
                EXPECT_GE(Rgb::contrastRatio(palette.accent, jotMiddleOf(palette)), required);
                EXPECT_LE(accent.saturation, 0.62 + 1e-9);
                // Light accents only darken from 0.3, dark ones only brighten from 0.92.
                if (dark)
                    EXPECT_GE(accent.value, 0.92 - 1e-9);
                else
                    EXPECT_LE(accent.value, 0.3 + 1e-9);
                EXPECT_EQ(palette.accent.alpha, 1);
            }
        }
    }
}

TEST(JotBarAccentPaletteTest, DarkBlueBrightensToWhiteThenGivesUpSaturation)
{
    // Blue is too dark to read at 0.92 on a dark bar: brightness goes to 1 in steps of 0.03,
    // then saturation falls in steps of 0.06 from 0.62, stopping at the first that reads.
    const JotBarAccentPalette palette = jotPaletteOf(u"1E40FF"_s, true, true);
    const ColorMath::Hsv accent = jotHsb(palette.accent);
    EXPECT_NEAR(accent.value, 1.0, 1e-9);
    EXPECT_LT(accent.saturation, 0.62);
    const double steps = (0.62 - accent.saturation) / 0.06;
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    const Rgb oneStepBack = ColorMath::rgbFromHsv(accent.hue, accent.saturation + 0.06, 1.0);
    EXPECT_LT(Rgb::contrastRatio(oneStepBack, jotMiddleOf(palette)), 6.5);
}

TEST(JotBarAccentPaletteTest, GreyNoteGivesGreyAccent)
{
    for (bool dark : {false, true}) {
        for (const char16_t *hex : {u"808080", u"F2F0EE", u"1C1C1E"}) {
            const JotBarAccentPalette palette = jotPaletteOf(QString::fromUtf16(hex), dark);
            EXPECT_EQ(jotHsb(palette.accent).saturation, 0) << QString::fromUtf16(hex).toStdString();
        }
    }
    // Just over the grey limit the accent keeps the hue, at least at saturation 0.3.
    EXPECT_NEAR(jotHsb(jotPaletteOf(u"E0CCCC"_s).accent).saturation, 0.3, 1e-9);
}

TEST(JotBarAccentPaletteTest, OpacitiesFollowAppearanceAndSettings)
{
    const struct
    {
        bool dark;
        bool reduceTransparency;
        double surface;
        double border;
        double softFill;
        double stroke;
        double selected;
    } cases[] = {
        {false, false, 0.97, 0.11, 0.16, 0.34, 0.1},
        {true, false, 0.94, 0.14, 0.24, 0.42, 0.16},
        {false, true, 1.0, 0.11, 0.16, 0.34, 0.1},
        {true, true, 1.0, 0.14, 0.24, 0.42, 0.16},
    };
    for (const auto &entry : cases) {
        const JotBarAccentPalette palette =
            jotPaletteOf(u"43A047"_s, entry.dark, false, entry.reduceTransparency);
        for (const Rgb &color : {palette.backgroundTop, palette.backgroundBottom, palette.hintTop,
                                 palette.hintBottom})
            EXPECT_DOUBLE_EQ(color.alpha, entry.surface);
        EXPECT_DOUBLE_EQ(palette.border.alpha, entry.border);
        EXPECT_DOUBLE_EQ(palette.hintBorder.alpha, entry.border * 0.7);
        EXPECT_DOUBLE_EQ(palette.accentSoftFill.alpha, entry.softFill);
        EXPECT_DOUBLE_EQ(palette.accentStroke.alpha, entry.stroke);
        EXPECT_DOUBLE_EQ(palette.accentSelectedFill.alpha, entry.selected);
        EXPECT_DOUBLE_EQ(palette.accentHoverFill.alpha, 0.07);
        const Rgb hover = entry.dark ? Rgb{1, 1, 1, 0.07} : Rgb{0, 0, 0, 0.07};
        EXPECT_EQ(palette.accentHoverFill, hover);
        // Increase contrast strengthens the outline by 0.1.
        EXPECT_DOUBLE_EQ(
            jotPaletteOf(u"43A047"_s, entry.dark, true, entry.reduceTransparency).border.alpha,
            entry.border + 0.1);
    }
}

TEST(JotBarAccentPaletteTest, AccentTextIsDarkOnABrightIdentityElseAPaleTint)
{
    // A yellow note's identity in dark is bright: near-black text.
    const JotBarAccentPalette yellow = jotPaletteOf(u"FDD835"_s, true);
    EXPECT_GT(yellow.identity.relativeLuminance(), 0.5);
    EXPECT_EQ(yellow.accentText, (Rgb{0, 0, 0, 0.85}));
    // A blue one stays dark: a pale blue, saturation at most 0.16, brightness 0.97.
    const JotBarAccentPalette blue = jotPaletteOf(u"1E88E5"_s, false);
    EXPECT_LE(blue.identity.relativeLuminance(), 0.5);
    const ColorMath::Hsv text = jotHsb(blue.accentText);
    EXPECT_NEAR(text.value, 0.97, 1e-9);
    EXPECT_NEAR(text.saturation, 0.16, 1e-9);
    EXPECT_NEAR(text.hue, jotHsb(blue.identity).hue, 1e-9);
}

TEST(JotBarAccentPaletteTest, IdentityIsAVividShadeThatStandsApart)
{
    // A pale pink is lifted to saturation 0.5 and held to brightness 0.72 in light.
    const Rgb pink = *Rgb::fromHex(u"F8BBD0");
    const ColorMath::Hsv pinkHsb = jotHsb(pink);
    const ColorMath::Hsv pale = jotHsb(jotPaletteOf(u"F8BBD0"_s).identity);
    EXPECT_NEAR(pale.hue, pinkHsb.hue, 1e-9);
    EXPECT_NEAR(pale.saturation, 0.5, 1e-9);
    EXPECT_NEAR(pale.value, 0.72, 1e-9);

    // A dusky blue starts at 0.58 in dark and brightens by 0.04 until it reaches 1.7.
    const JotBarAccentPalette dusky = jotPaletteOf(u"303090"_s, true);
    const ColorMath::Hsv identity = jotHsb(dusky.identity);
    EXPECT_NEAR(identity.value, 0.74, 1e-9);
    EXPECT_GE(Rgb::contrastRatio(dusky.identity, jotMiddleOf(dusky)), 1.7);
    const Rgb oneStepBack = ColorMath::rgbFromHsv(identity.hue, identity.saturation, 0.70);
    EXPECT_LT(Rgb::contrastRatio(oneStepBack, jotMiddleOf(dusky)), 1.7);

    // Pure blue never does: it stops at the brightness limit 0.95 and is taken as it is.
    const JotBarAccentPalette blue = jotPaletteOf(u"0000FF"_s, true);
    EXPECT_NEAR(jotHsb(blue.identity).value, 0.95, 1e-9);
    EXPECT_LT(Rgb::contrastRatio(blue.identity, jotMiddleOf(blue)), 1.7);
}
