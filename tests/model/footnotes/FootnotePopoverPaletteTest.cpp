/*
 * Checks how the look of the footnote popover follows from a note. Accent and text colour are
 * picked from the note as hex strings, while derive takes parsed colours and an intensity and
 * returns surface and text colours. The strength values come separately from the note's opacity
 * settings.
 */
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/footnotes/FootnotePopoverPalette.h"
#include "model/note/record/NoteRecord.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The largest channel, which is the V of HSV, so the checks on surfaces do not depend on hue.
double brightness(const Rgb &c)
{
    return std::max({c.red, c.green, c.blue});
}

TEST(FootnotePopoverPalette, SurfacesFollowTheAccentsBrightness)
{
    const struct
    {
        Rgb accent;
        // The top is 0.04 brighter than the accent and the bottom 0.02 darker, held to 0…1. The
        // stroke contrasts with the accent: from 0.5 up it is 0.3 darker (0.5 gives 0.2), below
        // that 0.2 brighter (0.49 gives 0.69).
        double top, bottom, stroke;
    } cases[] = {
        {{0, 0, 0, 1}, 0.04, 0, 0.2},
        {{1, 1, 1, 1}, 1, 0.98, 0.7},
        {{0.5, 0.5, 0.5, 1}, 0.54, 0.48, 0.2},
        {{0.49, 0.49, 0.49, 1}, 0.53, 0.47, 0.69},
    };
    for (const auto &c : cases) {
        const auto p = FootnotePopoverPalette::derive(c.accent, std::nullopt, 1);
        EXPECT_NEAR(brightness(p.surfaceTopColor), c.top, 1e-9);
        EXPECT_NEAR(brightness(p.surfaceBottomColor), c.bottom, 1e-9);
        EXPECT_NEAR(brightness(p.surfaceStrokeColor), c.stroke, 1e-9);
        EXPECT_EQ(p.surfaceTopColor.alpha, 1);
        EXPECT_EQ(p.surfaceStrokeColor.alpha, 0.6);
    }
}

TEST(FootnotePopoverPalette, TextColoursCarryTheIntensity)
{
    const Rgb text{0.1, 0.2, 0.3, 1};
    const auto p = FootnotePopoverPalette::derive({0.9, 0.8, 0.2, 1}, text, 0.5);
    // The intensity becomes the alpha of the body text, and the fainter colours are fractions of
    // it.
    EXPECT_EQ(p.bodyNSColor, text.withAlpha(0.5));
    EXPECT_EQ(p.headerTint, p.bodyNSColor);
    EXPECT_DOUBLE_EQ(p.placeholderNSColor.alpha, 0.5 * 0.42);
    EXPECT_DOUBLE_EQ(p.dividerTint.alpha, 0.5 * 0.22);
    EXPECT_DOUBLE_EQ(p.editorFocusFill.alpha, 0.5 * 0.12);

    // Intensity 0 hides the text only; the surface stays opaque.
    const auto faded = FootnotePopoverPalette::derive({0.9, 0.8, 0.2, 1}, std::nullopt, 0);
    EXPECT_EQ(faded.bodyTint.alpha, 0);
    EXPECT_EQ(faded.surfaceBottomColor.alpha, 1);
    // Without a text colour the accent stands in.
    EXPECT_EQ(faded.bodyTint.red, 0.9);
}

TEST(FootnotePopoverPalette, ChoosesTheNotesColours)
{
    NoteRecord note;
    note.color = StickyColor::Blue;
    EXPECT_EQ(FootnotePopoverPalette::accentHex(note, false), StickyPalette::bottomHex(note.color));
    EXPECT_EQ(FootnotePopoverPalette::textHex(note, false), StickyPalette::textHex(note.color));
    note.customTextColorHex = QStringLiteral("#112233");
    // Both sides are compared as colours, so the spelling of the hex string does not matter.
    EXPECT_EQ(ColorMath::colorFromHex(FootnotePopoverPalette::textHex(note, true)),
              Rgb::fromBytes(0x11, 0x22, 0x33));
}

TEST(FootnoteBalloonStrength, ClampsOpacityAndIntensity)
{
    NoteRecord note;
    const struct
    {
        // Each value is held to 0.1…1, and a non-finite one becomes 1. When linked, the text takes
        // the note's opacity and its own value is ignored: 0.05 gives 0.5, not 0.1.
        double opacity, textOpacity;
        bool linked;
        FootnoteBalloonStrength expected;
    } cases[] = {
        {0.5, 0.05, false, {0.5, 0.1}}, {0.5, 0.05, true, {0.5, 0.5}},
        {0, 0.7, false, {0.1, 0.7}},    {std::nan(""), std::nan(""), true, {1, 1}},
        {INFINITY, 3, false, {1, 1}},
    };
    for (const auto &c : cases) {
        note.opacity = c.opacity;
        note.textOpacity = c.textOpacity;
        note.isTextOpacityLinked = c.linked;
        EXPECT_EQ(FootnoteBalloonStrength::of(&note, false), c.expected) << c.opacity;
    }
    note.opacity = 0.3;
    // With the flag set the note's 0.3 is ignored, and the result equals the one for no note at
    // all.
    EXPECT_EQ(FootnoteBalloonStrength::of(&note, true), FootnoteBalloonStrength{});
    EXPECT_EQ(FootnoteBalloonStrength::of(nullptr, false), FootnoteBalloonStrength{});
}

} // namespace
