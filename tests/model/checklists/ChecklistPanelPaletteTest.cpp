/*
 * Checks the colours derived from an accent and an optional paper colour: the choice between light
 * and dark values, the contrast they keep, and the cache in front of the calculation. make()
 * computes a palette directly, while resolved() goes through a cache shared by the whole process.
 * Expected colours are built with the same ColorMath functions, so these tests cover how the steps
 * are combined, not the colour arithmetic itself.
 */
#include "model/appearance/ColorMath.h"
#include "model/checklists/ChecklistPanelPalette.h"
#include "model/objects/ObjectColorCache.h"

#include <gtest/gtest.h>

namespace {

const Rgb accent{0.9, 0.1, 0.2, 1};

double lowestRatio(const Rgb &color, const QList<Rgb> &backgrounds)
{
    // The worst ratio counts, so one comparison covers every background in the list.
    return ColorMath::minimumContrastRatio(color, backgrounds);
}

} // namespace

TEST(ChecklistPanelPaletteTest, PaperAtHalfLuminanceTakesTheLightColumn)
{
    const Rgb grey{0.5, 0.5, 0.5, 1};
    EXPECT_FALSE(ChecklistPanelPalette::isDarkPaper(grey));
    // Taking 0.01 off a single channel is enough to tip the paper to dark, so the limit itself
    // belongs to the light side.
    EXPECT_TRUE(ChecklistPanelPalette::isDarkPaper({0.49, 0.5, 0.5, 1}));

    const struct
    {
        std::optional<Rgb> paper;
        double completedAlpha;
        double boxFillAlpha;
    } cases[] = {
        {grey, 0.58, 0.8},
        {std::nullopt, 0.58, 0.8},
        {Rgb{0.1, 0.1, 0.12, 1}, 0.62, 0.76},
    };
    for (const auto &c : cases) {
        const ChecklistPanelPalette palette = ChecklistPanelPalette::make(accent, c.paper, {});
        EXPECT_EQ(palette.completedText.alpha, c.completedAlpha);
        EXPECT_EQ(palette.boxFill.alpha, c.boxFillAlpha);
    }
    EXPECT_EQ(ChecklistPanelPalette::make(accent, std::nullopt, {}),
              ChecklistPanelPalette::make(accent, Rgb{1, 1, 1, 1}, {}))
        << "no paper counts as white";
}

TEST(ChecklistPanelPaletteTest, TextAndControlsKeepTheirContrastOnPanelAndPaper)
{
    // White, yellow and near-black paper, so that both the light and the dark values are held to
    // the same limits.
    for (const Rgb paper : {Rgb{1, 1, 1, 1}, Rgb{1, 0.95, 0.6, 1}, Rgb{0.08, 0.08, 0.1, 1}}) {
        const ChecklistPanelPalette palette = ChecklistPanelPalette::make(accent, paper, {});
        const QList<Rgb> card{palette.panelFill, paper};
        EXPECT_GE(lowestRatio(palette.bodyText, card), 4.5);
        // The fill carries an alpha of 0.8 or 0.76, but its contrast is promised for the opaque
        // colour, so the alpha is taken out before measuring.
        EXPECT_GE(lowestRatio(palette.boxFill.withAlpha(1), card), 2.5);
        EXPECT_GE(lowestRatio(palette.ringTint, card), 3);
        EXPECT_GE(
            lowestRatio(palette.settingsControl, {palette.panelFill, palette.footerFill, paper}),
            3.5);
    }
}

TEST(ChecklistPanelPaletteTest, DarkPaperSoftensASaturatedAccent)
{
    // Saturation 1 comes down to the cap of 0.34. The value of 1 is already above the floor of 0.9
    // and stays, and the input's alpha of 0.5 is replaced by 1.
    const Rgb soft = ChecklistPanelPalette::softenedAccent({1, 0, 0, 0.5}, 0.9, 0.34);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(soft.red, soft.green, soft.blue);
    EXPECT_NEAR(hsv.saturation, 0.34, 1e-12);
    EXPECT_NEAR(hsv.value, 1, 1e-12);
    EXPECT_EQ(soft.alpha, 1);

    // The value is the largest channel, 0.3, so here the floor lifts it to 0.9.
    const Rgb dim = ChecklistPanelPalette::softenedAccent({0.2, 0.3, 0.25, 1}, 0.9, 0.34);
    EXPECT_NEAR(ColorMath::hsvFromRgb(dim.red, dim.green, dim.blue).value, 0.9, 1e-12);
}

TEST(ChecklistPanelPaletteTest, WithoutANoteColourEveryControlStartsFromTheAccent)
{
    const Rgb paper{1, 1, 1, 1};
    const ChecklistPanelPalette palette = ChecklistPanelPalette::make(accent, paper, {});
    const QList<Rgb> card{palette.panelFill, paper};
    // The contrast is adjusted first and the alpha set last; the other way round would not give
    // the opaque colour its ratio.
    EXPECT_EQ(palette.boxFill, ColorMath::adjustedForContrast(accent, card, 2.5).withAlpha(0.8));
    EXPECT_EQ(palette.ringTint, ColorMath::adjustedForContrast(accent, card, 3));
    // This control is also measured against the footer, hence the third background.
    EXPECT_EQ(palette.settingsControl,
              ColorMath::adjustedForContrast(accent, {palette.panelFill, palette.footerFill, paper},
                                             3.5));
}

TEST(ChecklistPanelPaletteTest, TheCacheEmptiesBeforeItsFiveHundredThirteenthEntry)
{
    // Other tests may have filled the shared cache, and the sizes checked below count from empty.
    ChecklistPanelPalette::cache().clear();
    for (int i = 0; i < 512; ++i)
        ChecklistPanelPalette::resolved(Rgb::fromBytes(i % 256, i / 256, 7), std::nullopt, {});
    EXPECT_EQ(ChecklistPanelPalette::cache().size(), 512);
    EXPECT_EQ(ChecklistPanelPalette::resolved(accent, std::nullopt, {}),
              ChecklistPanelPalette::make(accent, std::nullopt, {}));
    // The accent's blue of 0.2 is not 7 / 255, so it is a new key. The full cache drops everything
    // and then stores this one entry.
    EXPECT_EQ(ChecklistPanelPalette::cache().size(), 1);
}
