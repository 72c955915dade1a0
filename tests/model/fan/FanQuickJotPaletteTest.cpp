#include "model/appearance/ColorMath.h"
#include "model/fan/FanQuickJotPalette.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ColorMath::Hsv quickJotHsb(const Rgb &color)
{
    return ColorMath::hsvFromRgb(color.red, color.green, color.blue);
}

} // namespace

TEST(FanQuickJotPaletteTest, AWhitePaperGivesADarkGreyBoxWithLightInk)
{
    const FanQuickJotPalette palette =
        FanQuickJotPalette::derived(u"#FFFFFF", u"FFFFFF", u"000000");
    EXPECT_TRUE(palette.noteIsLight);
    const ColorMath::Hsv bg = quickJotHsb(palette.bg);
    EXPECT_DOUBLE_EQ(bg.hue, 0);
    EXPECT_DOUBLE_EQ(bg.saturation, 0);
    EXPECT_DOUBLE_EQ(bg.value, 0.24);
    EXPECT_EQ(palette.bg.alpha, 1);
    // A black text colour has no hue: the ink is a light grey.
    EXPECT_DOUBLE_EQ(quickJotHsb(palette.ink).saturation, 0);
    EXPECT_DOUBLE_EQ(quickJotHsb(palette.ink).value, 0.96);
}

TEST(FanQuickJotPaletteTest, MalformedHexReadsAsMidGreyAndAHashIsIgnored)
{
    EXPECT_EQ(FanQuickJotPalette::derived(u"#3A7BD5", u"#3A7BD5", u"#111111"),
              FanQuickJotPalette::derived(u"3A7BD5", u"3A7BD5", u"111111"));
    for (const QStringView bad : {u"FFF", u"GGGGGG", u"FFFFFFF", u"", u"#12345"}) {
        EXPECT_EQ(ColorMath::colorFromHex(bad), (Rgb{0.5, 0.5, 0.5, 1}));
        // Mid grey is a dark paper: a pale, colourless box.
        const FanQuickJotPalette palette = FanQuickJotPalette::derived(bad, bad, bad);
        EXPECT_FALSE(palette.noteIsLight) << bad.toString().toStdString();
        const ColorMath::Hsv bg = quickJotHsb(palette.bg);
        EXPECT_DOUBLE_EQ(bg.saturation, 0);
        EXPECT_DOUBLE_EQ(bg.value, 0.93);
    }
}

TEST(FanQuickJotPaletteTest, NearlyGreyPapersGiveAColourlessBox)
{
    const struct
    {
        const char16_t *top;
        const char16_t *bottom;
        bool light;
        double brightness;
    } cases[] = {
        // Saturation just under 0.06 at both ends.
        {u"F5F2F0", u"F2F0EE", true, 0.24},
        {u"2B2A29", u"282827", false, 0.93},
    };
    for (const auto &paper : cases) {
        const FanQuickJotPalette palette =
            FanQuickJotPalette::derived(paper.top, paper.bottom, u"333333");
        EXPECT_EQ(palette.noteIsLight, paper.light);
        const ColorMath::Hsv bg = quickJotHsb(palette.bg);
        EXPECT_DOUBLE_EQ(bg.hue, 0);
        EXPECT_DOUBLE_EQ(bg.saturation, 0);
        EXPECT_DOUBLE_EQ(bg.value, paper.brightness);
    }
}

TEST(FanQuickJotPaletteTest, OppositeHuesOfEqualWeightCancelAndTheStrongerOrTopHueIsKept)
{
    // Red over cyan, both fully saturated: the weighted hues sum to nothing; top wins the tie.
    const FanQuickJotPalette tie = FanQuickJotPalette::derived(u"FF0000", u"00FFFF", u"000000");
    EXPECT_NEAR(quickJotHsb(tie.bg).hue, 0, 1e-9);
    // Cyan over red.
    const FanQuickJotPalette flipped = FanQuickJotPalette::derived(u"00FFFF", u"FF0000", u"000000");
    EXPECT_NEAR(quickJotHsb(flipped.bg).hue, 0.5, 1e-9);
    // A slightly stronger bottom keeps its own hue.
    const Rgb top = ColorMath::rgbFromHsv(0, 0.5, 1);
    const Rgb bottom = ColorMath::rgbFromHsv(0.5, 0.52, 1);
    const FanQuickJotPalette stronger =
        FanQuickJotPalette::derived(top.hex(), bottom.hex(), u"000000");
    EXPECT_NEAR(quickJotHsb(stronger.bg).hue, 0.5, 0.01);
}

TEST(FanQuickJotPaletteTest, HuesAreAveragedOnTheCircleWeightedBySaturation)
{
    // Hues 0.95 and 0.05 meet at red, not at cyan as a plain mean would.
    const Rgb top = ColorMath::rgbFromHsv(0.95, 0.3, 1);
    const Rgb bottom = ColorMath::rgbFromHsv(0.05, 0.3, 1);
    const FanQuickJotPalette palette =
        FanQuickJotPalette::derived(top.hex(), bottom.hex(), u"000000");
    EXPECT_TRUE(palette.noteIsLight);
    const ColorMath::Hsv bg = quickJotHsb(palette.bg);
    EXPECT_TRUE(bg.hue < 0.01 || bg.hue > 0.99) << bg.hue;
    // On a light paper the fill's saturation is raised to 0.34 and capped at 0.9.
    EXPECT_NEAR(bg.saturation, 0.34, 1e-9);
    const ColorMath::Hsv yellow =
        quickJotHsb(FanQuickJotPalette::derived(u"FFFF00", u"FFFF00", u"000000").bg);
    EXPECT_NEAR(yellow.hue, 1.0 / 6, 1e-9);
    EXPECT_NEAR(yellow.saturation, 0.9, 1e-9);
    // On a dark paper it is halved and capped at 0.34.
    const ColorMath::Hsv navy =
        quickJotHsb(FanQuickJotPalette::derived(u"000080", u"000080", u"FFFFFF").bg);
    EXPECT_NEAR(navy.saturation, 0.34, 1e-9);
    EXPECT_NEAR(navy.value, 0.93, 1e-9);
}

TEST(FanQuickJotPaletteTest, InkAndAccentReadOnTheFillAcrossPapers)
{
    for (double hue = 0; hue < 1; hue += 1.0 / 12) {
        for (const double saturation : {0.0, 0.3, 1.0}) {
            for (const double brightness : {0.15, 0.5, 0.95}) {
                const QString paper = ColorMath::hexFromHsv(hue, saturation, brightness);
                for (const QString &text : {u"000000"_s, u"FFFFFF"_s, paper}) {
                    const FanQuickJotPalette palette =
                        FanQuickJotPalette::derived(paper, paper, text);
                    EXPECT_GE(Rgb::contrastRatio(palette.ink, palette.bg), 4.5)
                        << paper.toStdString() << " " << text.toStdString();
                    EXPECT_GE(Rgb::contrastRatio(palette.accent, palette.bg), 2.4)
                        << paper.toStdString() << " " << text.toStdString();
                    EXPECT_EQ(palette.ink.alpha, 1);
                    EXPECT_EQ(palette.accent.alpha, 1);
                }
            }
        }
    }
}

TEST(FanQuickJotPaletteTest, MixIsPerChannelAndOpaque)
{
    EXPECT_EQ(FanQuickJotPalette::mix({0, 0.2, 1, 0.5}, {1, 0.4, 0, 0.1}, 0.25),
              (Rgb{0.25, 0.25, 0.75, 1}));
}

TEST(FanQuickJotPaletteTest, TheCacheHoldsNinetySevenPalettesAndEmptiesBeforeTheNinetyEighth)
{
    FanQuickJotPaletteCache cache;
    const auto paper = [](int n) {
        return QStringLiteral("%1").arg(n, 6, 16, QLatin1Char('0')).toUpper();
    };
    for (int n = 0; n < 97; ++n)
        cache.palette(paper(n), u"FFFFFF"_s, u"000000"_s);
    EXPECT_EQ(cache.size(), 97);
    // Asking again is served from the cache and adds nothing.
    EXPECT_EQ(cache.palette(paper(3), u"FFFFFF"_s, u"000000"_s),
              FanQuickJotPalette::derived(paper(3), u"FFFFFF", u"000000"));
    EXPECT_EQ(cache.size(), 97);

    cache.palette(paper(97), u"FFFFFF"_s, u"000000"_s);
    EXPECT_EQ(cache.size(), 1);
    EXPECT_TRUE(cache.contains(paper(97), u"FFFFFF"_s, u"000000"_s));
    EXPECT_FALSE(cache.contains(paper(3), u"FFFFFF"_s, u"000000"_s));
    // The key keeps the strings as given: "#FFFFFF" is a key of its own.
    cache.palette(paper(97), u"#FFFFFF"_s, u"000000"_s);
    EXPECT_EQ(cache.size(), 2);
}
