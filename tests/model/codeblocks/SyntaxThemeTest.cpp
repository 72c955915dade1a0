/*
 * Checks the colour side of highlighting: reading palette strings, computing luminance, and
 * building a theme either from a named palette or from the brightness of the text colour.
 */
#include "model/codeblocks/CodeThemePalette.h"
#include "model/codeblocks/SyntaxHighlighter.h"
#include "model/codeblocks/SyntaxTheme.h"

#include <gtest/gtest.h>

static Rgb hex(const char *text)
{
    return CodeThemePalette::colorFromHex(QString::fromLatin1(text));
}

TEST(SyntaxThemeTest, PaletteStringsAreReadStrictly)
{
    // The colour returned for every string that cannot be read, so a bad palette entry shows as
    // opaque mid grey.
    const Rgb grey{0.5, 0.5, 0.5, 1};
    // The last two of eight digits are alpha: hex 80 is 128, out of 255. With six digits alpha is
    // 1.
    EXPECT_EQ(hex("#FF000080"), (Rgb{1, 0, 0, 128.0 / 255}));
    EXPECT_EQ(hex("##FF0000"), (Rgb{1, 0, 0, 1}));
    EXPECT_EQ(hex("#035BD626").alpha, 38.0 / 255) << "ayuLight's selection";
    // A general number scanner would take these; a palette string is digits only.
    for (const char *bad : {"#F00", "#GG0000", "0xFF0000", " FF0000", "FF0000 ", "+FF0000",
                            "#FF00 00", "#FF00000"})
        EXPECT_EQ(hex(bad), grey) << bad;
}

TEST(SyntaxThemeTest, LuminanceFollowsTheSrgbCurve)
{
    EXPECT_DOUBLE_EQ(CodeThemePalette::relativeLuminance({1, 1, 1, 1}), 1);
    EXPECT_DOUBLE_EQ(CodeThemePalette::relativeLuminance({0, 0, 0, 1}), 0);
    // 0.04 lies between the two thresholds in use: the sRGB curve takes the straight part.
    EXPECT_DOUBLE_EQ(CodeThemePalette::relativeLuminance({0.04, 0.04, 0.04, 1}), 0.04 / 12.92);
}

TEST(SyntaxThemeTest, ColoursComeFromThePaletteOrTheTextBrightness)
{
    const SyntaxTheme dracula = SyntaxTheme::fromPalette(*CodeThemes::palette(CodeThemePreset::dracula));
    EXPECT_EQ(dracula.plain, hex("#F8F8F2"));
    EXPECT_EQ(dracula.keyword, hex("#FF79C6"));
    EXPECT_EQ(dracula.colorOf(SyntaxToken::attribute), hex("#FFB86C"));
    EXPECT_EQ(dracula.colorOf(SyntaxToken::comment), hex("#6272A4"));

    // Light text implies a dark background and calls for the brighter keyword colour; dark text
    // gets the deeper one. The text colour itself becomes the plain colour.
    const Rgb white{1, 1, 1, 1};
    const Rgb lightKeyword{0.988, 0.373, 0.643, 1};
    const Rgb darkKeyword{0.608, 0.137, 0.576, 1};
    EXPECT_EQ(SyntaxTheme::forTextColor(white).keyword, lightKeyword);
    EXPECT_EQ(SyntaxTheme::forTextColor(white).plain, white);
    EXPECT_EQ(SyntaxTheme::forTextColor({0, 0, 0, 1}).keyword, darkKeyword);
    EXPECT_EQ(SyntaxTheme::forTextColor({0.5, 0.5, 0.5, 1}).keyword, darkKeyword)
        << "exactly 0.5 is not light";
    // The middle value falls on neither side: 0.5 is not light as text and not dark as a block.
    EXPECT_FALSE(CodeBlockColors::isDarkBlockColor({0.5, 0.5, 0.5, 1}));
    EXPECT_TRUE(CodeBlockColors::isDarkBlockColor(hex("1E1E1E")));
}
