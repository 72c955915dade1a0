/*
 * Tests the colour type with its fractional channels: conversion to and from bytes, hex text and
 * `QColor`, and the luminance and contrast figures. `channelByte` does the rounding and clamping,
 * and the hex checks show the same results in text form. Parsing is strict and returns
 * `std::nullopt` on bad text, so the contrast table can dereference its results just because its
 * texts are valid.
 */
#include "model/values/Rgb.h"

#include <QtGui/QColor>
#include <gtest/gtest.h>
#include <limits>

TEST(RgbTest, HexIsSixUpperCaseDigits)
{
    EXPECT_EQ(Rgb::fromBytes(255, 128, 0).hex(), QStringLiteral("FF8000"));
    EXPECT_EQ(Rgb::fromBytes(1, 10, 171).hex(), QStringLiteral("010AAB"));
    EXPECT_EQ(Rgb().hex(), QStringLiteral("000000"));
    // Each of the 256 byte values must come back exactly after being stored as a fraction.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(channelByte(Rgb::fromBytes(byte, 0, 0).red), byte);
}

TEST(RgbTest, ChannelsRoundHalfAwayFromZeroAndClamp)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // A channel is scaled by 255 and rounded, so 0.5 gives 127.5 and then 128. Values outside 0 to
    // 1 end at 0 or 255, and NaN becomes 0.
    struct Case
    {
        double channel;
        int byte;
    } cases[] = {
        {0.5, 128},       // 127.5
        {0.5 / 255.0, 1}, // 0.5
        {1.5 / 255.0, 2}, // 1.5
        {0.49 / 255.0, 0}, {254.5 / 255.0, 255},
        {-0.25, 0},        {1.75, 255},
        {nan, 0},          {std::numeric_limits<double>::infinity(), 255},
    };
    for (const Case &c : cases)
        EXPECT_EQ(channelByte(c.channel), c.byte) << c.channel;
    // The clamping shows in the text: 1.2 gives FF, -3 gives 00, and 0.5 gives 128, which is 80 in
    // hex.
    EXPECT_EQ((Rgb{1.2, -3, 0.5}).hex(), QStringLiteral("FF0080"));
}

TEST(RgbTest, FromHexTakesExactlySixHexDigits)
{
    EXPECT_EQ(Rgb::fromHex(u"FF8000"), Rgb::fromBytes(255, 128, 0));
    EXPECT_EQ(Rgb::fromHex(u"ff8000"), Rgb::fromBytes(255, 128, 0));
    EXPECT_EQ(Rgb::fromHex(u"aBcDeF")->hex(), QStringLiteral("ABCDEF"));
    // "+F8000", "-F8000" and "0xFF80" are six characters long and could pass a general number
    // parser, so length alone is not enough to refuse them.
    for (const char16_t *text : {u"#FF8000", u"FF800", u"FF80001", u"GG0000", u"FF 800", u"+F8000",
                                 u"-F8000", u"0xFF80", u""})
        EXPECT_EQ(Rgb::fromHex(text), std::nullopt) << QString::fromUtf16(text).toStdString();
    // Digits from other scripts and characters beyond Latin-1 are not hex digits.
    EXPECT_EQ(Rgb::fromHex(u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16"), std::nullopt);
    // The low byte of U+0130 is 0x30, the code of "0". Cutting characters down to one byte would
    // wrongly read this as F0F000.
    EXPECT_EQ(Rgb::fromHex(u"F\u0130F000"), std::nullopt);
}

TEST(RgbTest, LuminanceAndContrastMatchKnownWcagFigures)
{
    const Rgb white = Rgb::fromBytes(255, 255, 255);
    const Rgb black = Rgb::fromBytes(0, 0, 0);
    EXPECT_DOUBLE_EQ(white.relativeLuminance(), 1.0);
    EXPECT_DOUBLE_EQ(black.relativeLuminance(), 0.0);
    // A pure primary at full strength gives exactly its own weight; the three weights add up to 1,
    // the luminance of white.
    EXPECT_DOUBLE_EQ(Rgb::fromBytes(255, 0, 0).relativeLuminance(), 0.2126);
    EXPECT_DOUBLE_EQ(Rgb::fromBytes(0, 255, 0).relativeLuminance(), 0.7152);
    EXPECT_DOUBLE_EQ(Rgb::fromBytes(0, 0, 255).relativeLuminance(), 0.0722);
    // The threshold itself is on the linear branch.
    EXPECT_DOUBLE_EQ((Rgb{0.03928, 0.03928, 0.03928, 1}).relativeLuminance(), 0.03928 / 12.92);

    struct Case
    {
        const char16_t *foreground;
        const char16_t *background;
        // Rounded to two decimals, which is why the comparison below allows a difference of 0.005.
        // White on black is (1 + 0.05) / (0 + 0.05) = 21.
        double ratio;
    } cases[] = {
        {u"FFFFFF", u"000000", 21.0},
        {u"767676", u"FFFFFF", 4.54}, // the lightest grey that passes
                                      // AA on white
        {u"777777", u"FFFFFF", 4.48}, // ... and the one that fails
        {u"FF0000", u"FFFFFF", 4.00},
        {u"0000FF", u"FFFFFF", 8.59},
        {u"FFFF00", u"000000", 19.56},
        {u"808080", u"808080", 1.0},
    };
    for (const Case &c : cases) {
        const Rgb a = *Rgb::fromHex(c.foreground);
        const Rgb b = *Rgb::fromHex(c.background);
        EXPECT_NEAR(Rgb::contrastRatio(a, b), c.ratio, 0.005);
        // The ratio does not depend on which colour is passed first.
        EXPECT_DOUBLE_EQ(Rgb::contrastRatio(a, b), Rgb::contrastRatio(b, a));
    }
    // Checked against 4.5 directly, because the tolerance above does not prove on which side of
    // the limit a colour falls.
    EXPECT_LT(Rgb::contrastRatio(*Rgb::fromHex(u"777777"), white), 4.5);
    EXPECT_GE(Rgb::contrastRatio(*Rgb::fromHex(u"767676"), white), 4.5);
}

TEST(RgbTest, QColorBoundaryClampsOutOfRangeChannels)
{
    const QColor color = Rgb{1.5, -0.5, 0.5, 2}.toQColor();
    EXPECT_EQ(color.red(), 255);
    EXPECT_EQ(color.green(), 0);
    // The alpha of 2 is clamped like the colour channels and becomes fully opaque.
    EXPECT_EQ(color.alpha(), 255);
    EXPECT_EQ(Rgb::fromQColor(QColor(255, 0, 0)), (Rgb{1, 0, 0, 1}));
}
