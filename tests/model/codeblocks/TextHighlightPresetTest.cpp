/*
 * Checks highlight presets: recognising a stored colour by its hue, choosing an alpha at which
 * text stays readable, and collecting the highlights that need a new tint when colours change.
 */
#include "model/codeblocks/TextHighlightPreset.h"
#include "model/appearance/ColorMath.h"
#include "model/richtext/TextAttributes.h"

#include <gtest/gtest.h>

using P = TextHighlightPreset;
using namespace TextHighlightPresets;

TEST(TextHighlightPresetTest, MatchingGoesByNearestHue)
{
    // What readableColor produces must be recognised as the same preset again; otherwise a
    // highlight could not be retinted later.
    for (const P preset : all)
        EXPECT_EQ(matching(readableColor(preset, {1, 1, 1, 1}, {0, 0, 0, 1})), preset);
    EXPECT_EQ(matching({1, 0.85, 0.1, 1}), P::yellow);
    EXPECT_EQ(matching({0.5, 0.5, 0.5, 1}), std::nullopt) << "grey has no hue";
    EXPECT_EQ(matching({0, 1, 1, 1}), std::nullopt) << "cyan is 30° or more from every swatch";
}

TEST(TextHighlightPresetTest, ReadableColourLowersAlphaUntilTheTextReads)
{
    // On white paper black text reads well at once, so the fill keeps the full alpha of 0.35.
    EXPECT_DOUBLE_EQ(readableColor(P::yellow, {1, 1, 1, 1}, {0, 0, 0, 1}).alpha, 0.35);
    // Mid grey text on white paper: a strong blue fill would bury it.
    const Rgb grey{0.4, 0.4, 0.4, 1};
    const Rgb white{1, 1, 1, 1};
    const Rgb fill = readableColor(P::blue, white, grey);
    EXPECT_LT(fill.alpha, 0.35);
    EXPECT_GE(fill.alpha, 0.15);
    // The blend takes the fill's share as its own argument, so the colour is passed in opaque. The
    // mixed background must reach a contrast of 4.5 with the text.
    EXPECT_GE(Rgb::contrastRatio(grey, ColorMath::blend(white, fill.withAlpha(1), fill.alpha)), 4.5);
    // Black text on black paper is too hard to read for any fill to help, so alpha stops at its
    // lower bound.
    EXPECT_DOUBLE_EQ(readableColor(P::blue, {0, 0, 0, 1}, {0, 0, 0, 1}).alpha, 0.15)
        << "never below 0.15";
}

TEST(TextHighlightPresetTest, RetintCollectsOnlyPresetHighlightsThatChange)
{
    const Rgb white{1, 1, 1, 1};
    const Rgb darkYellow = readableColor(P::yellow, white, {0, 0, 0, 1});
    // Shared by all the runs, so the emptiness check covers the first three together: no
    // background, a grey without hue, and a preset colour under a blackout.
    QList<RetintedHighlight> out;
    const auto run = [&](std::optional<Rgb> background, bool blackout = false) {
        TextAttributes attributes;
        if (background)
            attributes.set(TextAttribute::BackgroundColor, *background);
        if (blackout)
            attributes.set(TextAttribute::Blackout, true);
        collectRetintedHighlight(attributes, 2, 3, {0.4, 0.4, 0.4, 1}, white, out);
    };
    run(std::nullopt);
    run(Rgb{0.5, 0.5, 0.5, 1});
    run(darkYellow, true);
    EXPECT_TRUE(out.isEmpty());
    // A blue at full strength is the one case that must be collected, with a lower alpha.
    run(Rgb{0, 0.5333, 1, 0.35});
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].location, 2);
    EXPECT_LT(out[0].background.alpha, 0.35);
    EXPECT_TRUE(colorsApproximatelyEqual({0.1, 0.2, 0.3, 1}, {0.105, 0.2, 0.3, 1}, 0.01));
    // Alpha is compared too: it differs by 0.02, more than the tolerance of 0.01.
    EXPECT_FALSE(colorsApproximatelyEqual({0.1, 0.2, 0.3, 1}, {0.1, 0.2, 0.3, 0.98}, 0.01));
}
