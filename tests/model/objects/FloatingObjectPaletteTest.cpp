/*
 * Checks the colours a floating object derives from an accent, the paper under it and the note's
 * colour. The tests climb from the contrast measure and cache keys through surfaces to whole
 * palettes, and then to text and control colours taken from a palette. Palettes and text colours
 * are kept in shared caches, and the contrast setting is shared too, so the fixture clears or
 * resets them around each test.
 */
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/objects/FloatingObjectPalette.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using ColorMath::minimumContrastRatio;

namespace {

const Rgb white{1, 1, 1, 1};
const Rgb black{0, 0, 0, 1};
const Rgb darkInk{0.08, 0.09, 0.12, 1};

class FloatingObjectPaletteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tests below count cache entries, so leftovers from an earlier test in the same process
        // would break them.
        FloatingObjectPalette::paletteCache().clear();
        FloatingObjectPalette::textColorCache().clear();
    }
    // Runs after a failed test as well, so the setting can't leak into the next one.
    void TearDown() override { AccessibilitySettings::setIncreaseContrast(false); }
};

TEST_F(FloatingObjectPaletteTest, ContrastMeasures)
{
    // Contrast is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 = 21, the
    // largest ratio there is.
    EXPECT_DOUBLE_EQ(minimumContrastRatio(black, {white}), 21.0);
    EXPECT_DOUBLE_EQ(minimumContrastRatio(black, {}), 1.0);
    // The worst background counts: white on black scores 21, but white on white 1.
    EXPECT_DOUBLE_EQ(minimumContrastRatio(white, {black, white}), 1.0);

    EXPECT_EQ(contrastingTextColor({white}), darkInk);
    EXPECT_EQ(contrastingTextColor({black}), white);
    EXPECT_EQ(contrastingTextColor({}), darkInk);
    // Over black and white together white reads no better than the ink: the ink stays.
    EXPECT_EQ(contrastingTextColor({black, white}), darkInk);
}

TEST_F(FloatingObjectPaletteTest, CacheKeys)
{
    EXPECT_EQ(colorCacheKey(u"role", {white, std::nullopt}, StickyColor::Yellow),
              u"role|FFFFFFFF|-|yellow"_s);
    // Channels become rounded bytes in RGBA order: 0.5 * 255 = 127.5 gives 80 in hex, 0.25 * 255 =
    // 63.75 gives 40.
    EXPECT_EQ(colorCacheKey(u"text", {Rgb{0.5, 0.25, 0, 0.5}}, std::nullopt), u"text|80400080|-"_s);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One NaN channel turns the whole colour into "-", the same mark as a missing colour.
    EXPECT_EQ(colorCacheKey(u"x", {Rgb{nan, 0, 0, 1}, black}, std::nullopt), u"x|-|000000FF|-"_s);
    EXPECT_EQ(colorCacheKey(u"x", {}, StickyColor::Dracula),
              u"x|"_s + StickyPalette::id(StickyColor::Dracula));
}

TEST_F(FloatingObjectPaletteTest, SurfacesFollowThePaper)
{
    const Rgb tint{0.2, 0.4, 0.8, 1};
    const EmbeddedObjectSurface light = EmbeddedObjectSurface::forTint(tint, std::nullopt);
    // Without paper the surface is worked out as if on white.
    EXPECT_EQ(light, EmbeddedObjectSurface::forTint(tint, white));
    EXPECT_DOUBLE_EQ(light.shadowOpacity, 0.16);
    EXPECT_DOUBLE_EQ(light.border.alpha, 0.24);
    EXPECT_DOUBLE_EQ(light.mutedText.alpha, 0.6);
    EXPECT_NE(light.background, white);

    const EmbeddedObjectSurface dark = EmbeddedObjectSurface::forTint(tint, Rgb{0.1, 0.1, 0.1, 1});
    EXPECT_DOUBLE_EQ(dark.shadowOpacity, 0.26);
    EXPECT_EQ(dark.shadowColor, black);
    EXPECT_DOUBLE_EQ(dark.innerHighlight.alpha, 0.06);

    // The blend amount is clamped, so 2 acts as 1; NaN acts as 0 and keeps the first colour.
    EXPECT_EQ(blendColor(black, white, 2), white);
    EXPECT_EQ(blendColor(black, white, std::numeric_limits<double>::quiet_NaN()), black);
}

TEST_F(FloatingObjectPaletteTest, DerivedColoursReachTheirContrast)
{
    struct Case
    {
        Rgb accent;
        std::optional<Rgb> paper;
        std::optional<StickyColor> noteColor;
    };
    const Case cases[] = {
        {Rgb{1, 0.9, 0.2, 1}, std::nullopt, std::nullopt}, // pale yellow on white
        {Rgb{0.1, 0.1, 0.1, 1}, Rgb{0.05, 0.05, 0.05, 1}, std::nullopt},
        {Rgb{0.5, 0.5, 0.5, 0.3}, Rgb{0.9, 0.85, 0.5, 1}, StickyColor::Yellow},
        {Rgb{0.3, 0.6, 0.9, 1}, Rgb{0.16, 0.16, 0.21, 1}, StickyColor::Dracula},
    };
    for (const Case &c : cases) {
        const FloatingObjectPalette palette =
            FloatingObjectPalette::derive(c.accent, c.paper, c.noteColor);
        const Rgb paper = c.paper.value_or(white);
        const Rgb &background = palette.surface.background;
        // Each ratio is the lowest over the listed backgrounds, so a colour has to read on the
        // object and on the paper around it. 4.5 is the WCAG AA ratio for normal text, 3.0 the one
        // for large text and controls.
        EXPECT_GE(minimumContrastRatio(palette.accent, {background, paper}), 4.5);
        EXPECT_GE(minimumContrastRatio(palette.control,
                                       {background, paper, palette.surface.footerBackground}),
                  3.5);
        EXPECT_GE(minimumContrastRatio(palette.accessory, {background, paper}), 3.0);
        EXPECT_GE(minimumContrastRatio(palette.selection, {background, paper}), 3.0);
        // One case passes an accent with alpha 0.3; the derived accent is opaque all the same.
        EXPECT_DOUBLE_EQ(palette.accent.alpha, 1);
    }
    // A colour that already reads well is kept.
    EXPECT_EQ(FloatingObjectPalette::derive(black, std::nullopt, std::nullopt).accent, black);
    // A note colour brings its chrome colours: the control is no longer the accent.
    const FloatingObjectPalette yellow =
        FloatingObjectPalette::derive(black, std::nullopt, StickyColor::Yellow);
    EXPECT_EQ(yellow.accent, black);
    EXPECT_NE(yellow.control, black);
}

TEST_F(FloatingObjectPaletteTest, PalettesAreCachedAndTheCacheEmptiesWhenFull)
{
    auto &cache = FloatingObjectPalette::paletteCache();
    const Rgb accent{0.3, 0.5, 0.7, 1};
    const FloatingObjectPalette first = FloatingObjectPalette::forRole(accent, white, std::nullopt);
    EXPECT_EQ(first, FloatingObjectPalette::derive(accent, white, std::nullopt));
    EXPECT_EQ(FloatingObjectPalette::forRole(accent, white, std::nullopt), first);
    EXPECT_EQ(cache.size(), 1);

    // The 511 accents differ from one another even as bytes: i = 255 gives red 255, green 0, and i
    // = 256 gives red 0, green 1. With the entry above they fill the cache to exactly 512.
    for (int i = 1; i < ObjectColorCache<FloatingObjectPalette>::capacity; ++i)
        FloatingObjectPalette::forRole(Rgb{(i % 256) / 255.0, (i / 256) / 255.0, 0, 1},
                                       std::nullopt, std::nullopt);
    EXPECT_EQ(cache.size(), 512);
    // A new key in a full cache drops the old entries first, which leaves just this one.
    FloatingObjectPalette::forRole(Rgb{0, 1, 0, 1}, std::nullopt, std::nullopt);
    EXPECT_EQ(cache.size(), 1);
}

TEST_F(FloatingObjectPaletteTest, ObjectsWithTheirOwnColourIgnoreTheNote)
{
    const Rgb own{1, 0.95, 0.6, 1}; // too pale to read on white
    const Rgb paper{0.98, 0.95, 0.7, 1};
    const FloatingObjectPalette palette = FloatingObjectPalette::forObjectOverride(own, paper);
    const FloatingObjectPalette base = FloatingObjectPalette::forRole(own, paper, std::nullopt);
    EXPECT_EQ(palette.surface, base.surface);
    EXPECT_EQ(palette.control, base.control);
    EXPECT_GE(minimumContrastRatio(palette.accent, {palette.surface.background, paper}), 4.5);

    const ObjectViewColors::NoteText host{paper, StickyColor::Blue};
    // The own colour wins over the role colour black, and the host's Blue has no part in the
    // result; its paper still does.
    EXPECT_EQ(FloatingObjectPalette::forView({own, black, host}), palette);
    EXPECT_EQ(FloatingObjectPalette::forView({std::nullopt, black, host}),
              FloatingObjectPalette::forRole(black, paper, StickyColor::Blue));
    // Not directly in a note's text: white paper and no note colour.
    EXPECT_EQ(FloatingObjectPalette::forView({std::nullopt, black, std::nullopt}),
              FloatingObjectPalette::forRole(black, std::nullopt, std::nullopt));
}

TEST_F(FloatingObjectPaletteTest, TextAndControlColoursFollowIncreaseContrast)
{
    const FloatingObjectPalette palette =
        FloatingObjectPalette::forRole(Rgb{0.9, 0.6, 0.2, 1}, std::nullopt, StickyColor::Yellow);
    const QList<Rgb> surface{palette.surface.background, palette.surface.footerBackground};
    auto &cache = FloatingObjectPalette::textColorCache();

    const Rgb text = palette.textColor(0.5);
    const Rgb control = palette.controlColor(0.5);
    EXPECT_GE(minimumContrastRatio(text, surface), 4.5);
    EXPECT_GE(minimumContrastRatio(control, surface), 3.0);
    EXPECT_EQ(cache.size(), 2);

    // The setting is part of the cache key, so a switch needs no clearing: the normal colours stay
    // stored beside the stronger ones.
    AccessibilitySettings::setIncreaseContrast(true);
    const Rgb strongText = palette.textColor(0.5);
    EXPECT_GE(minimumContrastRatio(strongText, surface), 7.0);
    EXPECT_GE(minimumContrastRatio(palette.controlColor(0.5), surface), 4.5);
    EXPECT_EQ(cache.size(), 4); // "text-high" and "control-high" beside "text" and "control"
    EXPECT_EQ(palette.textColor(0.5), strongText);
    EXPECT_EQ(cache.size(), 4);

    AccessibilitySettings::setIncreaseContrast(false);
    EXPECT_EQ(palette.textColor(0.5), text);
    // Strengths outside 0...1 are clamped.
    EXPECT_EQ(palette.textColor(7), palette.textColor(1));
}

} // namespace
