/*
 * Checks the colours worked out for text and embedded objects on a note's paper, along with two
 * small value rules used beside them. The surface tests start from a paper and a text colour and
 * compare the result with a blend computed here, so they rely on blendColor, which has its own
 * test for the ends of its range. The live preview test follows one object through a series of
 * calls, where each step depends on the one before.
 */
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/appearance/NoteLivePreviewState.h"
#include "model/appearance/SurfaceColors.h"
#include "model/values/UsableRect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const Rgb surfaceWhite{1, 1, 1, 1};
const Rgb surfaceBlack{0, 0, 0, 1};

} // namespace

TEST(SurfaceColorsTest, ContrastingTextIsBlackOrWhite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SurfaceColors::contrastingTextColor(surfaceWhite), surfaceBlack);
    EXPECT_EQ(SurfaceColors::contrastingTextColor(surfaceBlack), surfaceWhite);
    EXPECT_EQ(SurfaceColors::contrastingTextColor({1, 1, 0, 1}), surfaceBlack);
    EXPECT_EQ(SurfaceColors::contrastingTextColor({0, 0, 0.6, 1}), surfaceWhite);
    // Comparisons with NaN are false, and the answer must still be one of the two colours.
    EXPECT_EQ(SurfaceColors::contrastingTextColor({nan, 0, 0, 1}), surfaceWhite);
    // Linearising 0.5 first would give about 0.21.
    EXPECT_DOUBLE_EQ(SurfaceColors::relativeLuminance({0.5, 0.5, 0.5, 1}), 0.5)
        << "channels are weighed as they are, not linearised";
}

TEST(SurfaceColorsTest, BlendClampsItsFraction)
{
    const Rgb red{1, 0, 0, 1};
    // Without the clamp, fractions of -1 and 2 would push channels outside 0 to 1.
    EXPECT_EQ(blendColor(red, surfaceWhite, -1), red);
    EXPECT_EQ(blendColor(red, surfaceWhite, 2), surfaceWhite);
}

TEST(SurfaceColorsTest, TheSurfaceStandsApartFromThePaper)
{
    struct Case
    {
        const char *name;
        std::optional<Rgb> paper;
        Rgb text;
        double fraction; // toward `target` from the paper
        Rgb target;
    };
    const Rgb lightGrey{0.8, 0.8, 0.8, 1};
    const Rgb halfGrey{0.5, 0.5, 0.5, 1};
    const Rgb nearWhite{0.97, 0.97, 0.97, 1};
    const Rgb darkPaper{0.1, 0.1, 0.1, 1};
    const Rgb ink{0.2, 0.3, 0.4, 1};
    const Case cases[] = {
        // White paper blends toward the text, pushed until it differs by 0.045 in luminance.
        {"white", surfaceWhite, surfaceBlack, 0.10, surfaceBlack},
        {"absent", std::nullopt, surfaceBlack, 0.10, surfaceBlack},
        {"0.97 is toward the text", nearWhite, surfaceBlack, 0.10, surfaceBlack},
        // A light grey paper blends toward white: 0.10 moves it 0.02, so up to 0.18.
        {"light grey", lightGrey, surfaceBlack, 0.18, surfaceWhite},
        {"0.5 is light", halfGrey, surfaceBlack, 0.10, surfaceWhite},
        {"dark", darkPaper, surfaceWhite, 0.08, surfaceWhite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(c.text, c.paper);
        const Rgb paper = c.paper.value_or(surfaceWhite);
        // Half grey moves 0.05 at a fraction of 0.10, which already exceeds 0.045, so it is not
        // pushed. Light grey moves only 0.036 even at 0.18 and stops there, short of 0.045. The
        // dark paper moves 0.072 at its 0.08.
        const Rgb expected = blendColor(paper, c.target, c.fraction);
        EXPECT_NEAR(surface.background.red, expected.red, 1e-12);
        EXPECT_NEAR(surface.background.blue, expected.blue, 1e-12);
    }
    EXPECT_EQ(EmbeddedObjectSurface::forTint(ink, std::nullopt),
              EmbeddedObjectSurface::forTint(ink, surfaceWhite));
    // The same ink is used on both papers, so the differences come from the paper alone. On the
    // dark one the shadow is pure black; on the light one it takes a fifth of the ink, which makes
    // it 0.04, 0.06, 0.08.
    const EmbeddedObjectSurface dark = EmbeddedObjectSurface::forTint(ink, darkPaper);
    EXPECT_EQ(dark.shadowColor, surfaceBlack);
    EXPECT_EQ(dark.shadowOpacity, 0.26);
    EXPECT_EQ(dark.border, ink.withAlpha(0.22));
    const EmbeddedObjectSurface light = EmbeddedObjectSurface::forTint(ink, lightGrey);
    EXPECT_EQ(light.shadowColor, blendColor(surfaceBlack, ink, 0.2));
    EXPECT_EQ(light.innerHighlight, surfaceWhite.withAlpha(0.4));
}

TEST(SurfaceColorsTest, ALivePreviewBelongsToOneNoteAtATime)
{
    NoteLivePreviewState preview;
    int changes = 0;
    // A connection to a lambda without a context object is called directly, so the count is up to
    // date as soon as setPreview returns.
    QObject::connect(&preview, &NoteLivePreviewState::changed, [&changes] { ++changes; });
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();

    preview.setPreview(first, 0.6, std::nullopt);
    preview.setPreview(first, std::nullopt, 0.4);
    EXPECT_EQ(preview.opacity(), 0.6) << "a text opacity alone keeps the note opacity";
    EXPECT_EQ(preview.textOpacity(), 0.4);

    // nullopt means "keep" only for the note already being previewed. For a new note it means "no
    // value", or the first note's 0.6 would show on the second.
    preview.setPreview(second, std::nullopt, 0.9);
    EXPECT_EQ(preview.noteID(), second);
    EXPECT_EQ(preview.opacity(), std::nullopt) << "another note drops the first one's values";
    EXPECT_EQ(preview.textOpacity(), 0.9);
    preview.setPreview(second, std::nullopt, 0.9);
    EXPECT_EQ(changes, 3) << "the same values again publish nothing";

    preview.clear();
    EXPECT_EQ(preview.noteID(), std::nullopt);
    EXPECT_EQ(preview.textOpacity(), std::nullopt);
    EXPECT_EQ(changes, 4);
}

TEST(SurfaceColorsTest, AUsableRectIsFiniteAndHasWidth)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(usableRect({1, 2, 3, 0}), (Rect{1, 2, 3, 0})) << "no height is still usable";
    // Each of these breaks a single field. A NaN width is neither above nor below zero, so a check
    // for `<= 0` alone would let it through.
    for (const Rect &unusable : {Rect{0, 0, 0, 10}, Rect{0, 0, -1, 10}, Rect{nan, 0, 5, 5},
                                 Rect{0, inf, 5, 5}, Rect{0, 0, nan, 5}, Rect{0, 0, 5, inf}})
        EXPECT_EQ(usableRect(unusable), std::nullopt);
}
