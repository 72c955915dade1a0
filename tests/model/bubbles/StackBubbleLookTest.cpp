/*
 * Pins down how a stack bubble is drawn: the disc's geometry, its fill, tint, outline and ring,
 * its resting alpha and the place of the remove button. Each test fills in a state, derives a
 * drawing from it and compares exact numbers. Ring colours are compared with the shared contrast
 * and blend functions instead of literals, so a change to those functions moves both sides
 * together.
 */
#include "model/appearance/ColorMath.h"
#include "model/bubbles/StackBubbleLook.h"

#include <gtest/gtest.h>

namespace {

namespace Look = StackBubbleLook;

const Rgb lookWhite{1, 1, 1, 1};
const Rgb lookBlack{0, 0, 0, 1};

// Sets only theme and accent; the note colours stay unset, so the theme's own fill applies until a
// test adds a gradient.
Look::DiscState lightState()
{
    Look::DiscState state;
    state.theme = StackBarTheme{.isDark = false};
    state.accent = {0.1, 0.3, 0.9, 1};
    return state;
}

} // namespace

TEST(StackBubbleLookTest, AHighlightGrowsTheDiscFromTheCornerAndAPressShrinksItAboutTheCentre)
{
    const Look::Disc both = Look::disc(true, true);
    // The two factors multiply: 53.2 × 1.05 × 0.95 is about 53.07, slightly smaller than the plain
    // disc. With both set the disc is centred on 26.6, the middle of the 53.2 square.
    const double diameter = 53.2 * (1.05 * 0.95);
    EXPECT_DOUBLE_EQ(both.bounds.width(), diameter);
    EXPECT_DOUBLE_EQ(both.bounds.height(), diameter);
    EXPECT_EQ(both.centre, (Point{26.6, 26.6}));
    EXPECT_DOUBLE_EQ(both.bounds.midX(), 26.6);
    EXPECT_DOUBLE_EQ(both.bounds.midY(), 26.6);

    // Without a press the origin stays at 0,0 and the growth goes to the far edges: 53.2 × 1.05 =
    // 55.86, which moves the centre to 27.93.
    const Look::Disc highlighted = Look::disc(true, false);
    EXPECT_EQ(highlighted.bounds.origin, (Point{0, 0}));
    EXPECT_DOUBLE_EQ(highlighted.bounds.maxX(), 55.86);
    EXPECT_DOUBLE_EQ(highlighted.bounds.maxY(), 55.86);
    EXPECT_DOUBLE_EQ(highlighted.radius, 27.93);

    EXPECT_EQ(Look::disc(false, false).bounds, (Rect{0, 0, 53.2, 53.2}));
    // 53.2 × 0.95 = 50.54, with the loss shared equally by both sides.
    const Look::Disc pressed = Look::disc(false, true);
    EXPECT_DOUBLE_EQ(pressed.bounds.width(), 50.54);
    EXPECT_DOUBLE_EQ(pressed.bounds.midX(), 26.6);
}

TEST(StackBubbleLookTest, WithoutNoteColoursTheThemeFillsTintsAndOutlinesTheDisc)
{
    // The theme is left at its default, which is the dark one, as the fill below shows.
    Look::DiscState darkState;
    darkState.accent = {0.1, 0.3, 0.9, 1};
    const Look::DiscDrawing darkDisc = Look::discDrawing(darkState);
    EXPECT_FALSE(darkDisc.gradient);
    EXPECT_EQ(darkDisc.themeFill, (Rgb{0.13, 0.13, 0.13, 0.66}));
    EXPECT_FALSE(darkDisc.tint);
    // Has to be an assertion that stops the test, because the next lines dereference the outline.
    ASSERT_TRUE(darkDisc.outline);
    EXPECT_EQ(darkDisc.outline->color, lookWhite.withAlpha(0.1));
    EXPECT_EQ(darkDisc.outline->inset, 0.5);
    EXPECT_EQ(darkDisc.highlightArc, lookWhite.withAlpha(0.07));
    EXPECT_EQ(darkDisc.ring.inset, 1.5);
    EXPECT_EQ(darkDisc.ring.lineWidth, 1.2);
    EXPECT_EQ(darkDisc.ring.color.alpha, 0.85);

    const Look::DiscState light = lightState();
    const Look::DiscDrawing lightDisc = Look::discDrawing(light);
    EXPECT_EQ(lightDisc.themeFill, lookWhite.withAlpha(0.76));
    // The tint takes the accent after the theme has adjusted it, not the raw accent, and only the
    // light disc has one.
    EXPECT_EQ(lightDisc.tint, light.theme.accentColor(light.accent).withAlpha(0.12));
    EXPECT_EQ(lightDisc.outline->color, lookBlack.withAlpha(0.12));
    EXPECT_EQ(lightDisc.highlightArc, lookWhite.withAlpha(0.32));
}

TEST(StackBubbleLookTest, NoteColoursFillTheDiscAndSetTheRingAgainstTheirMiddle)
{
    Look::DiscState state = lightState();
    state.gradientTop = Rgb{1, 0.9, 0.4, 1};
    state.gradientBottom = Rgb{0.9, 0.7, 0.2, 1};
    const Look::DiscDrawing drawing = Look::discDrawing(state);
    ASSERT_TRUE(drawing.gradient);
    EXPECT_EQ(drawing.gradient->first, *state.gradientTop);
    EXPECT_EQ(drawing.gradient->second, *state.gradientBottom);
    EXPECT_FALSE(drawing.tint);
    EXPECT_FALSE(drawing.outline);
    EXPECT_EQ(drawing.ring.inset, 0.75);
    EXPECT_EQ(drawing.ring.lineWidth, 1.5);
    // The ring is judged against the colour halfway between top and bottom, here about 0.95, 0.8,
    // 0.3.
    EXPECT_EQ(Look::ringBackdropColor(state), ColorMath::blend(*state.gradientTop, *state.gradientBottom, 0.5));

    // A top without its bottom: the theme fill, no tint or outline, the ring as for a gradient
    // against the opaque theme fill.
    state.gradientBottom.reset();
    const Look::DiscDrawing topOnly = Look::discDrawing(state);
    EXPECT_FALSE(topOnly.gradient);
    EXPECT_FALSE(topOnly.tint);
    EXPECT_FALSE(topOnly.outline);
    EXPECT_EQ(topOnly.ring.inset, 0.75);
    EXPECT_EQ(topOnly.ring.lineWidth, 1.5);
    // The light fill is drawn at alpha 0.76, yet the backdrop is the same white at alpha 1.
    EXPECT_EQ(Look::ringBackdropColor(state), lookWhite);
}

TEST(StackBubbleLookTest, TheRingStandsOutFromItsBackdropAndStrengthensWhenEngaged)
{
    // An accent that already stands out from the dark opaque fill is used as it is.
    Look::DiscState state;
    state.accent = {1, 0.8, 0.2, 1};
    EXPECT_EQ(Look::discDrawing(state).ring.color, state.accent.withAlpha(0.85));
    // The note's ring colour wins over the accent; a grey on its own grey is blended away.
    const Rgb grey{0.5, 0.5, 0.5, 1};
    // Equal ends make the halfway colour the same grey, so ring and backdrop start at a contrast
    // ratio of 1 and the fit has to change the colour.
    state.gradientTop = grey;
    state.gradientBottom = grey;
    state.ringColor = grey;
    const Rgb ring = Look::discDrawing(state).ring.color;
    EXPECT_EQ(ring, ColorMath::contrastFit(grey, grey).withAlpha(0.85));
    // Alpha is put back to 1 first; otherwise the 0.85 alone would make the colours differ.
    EXPECT_NE(ring.withAlpha(1), grey);

    state.isHovered = true;
    EXPECT_EQ(Look::discDrawing(state).ring.color.alpha, 0.95);
    // Hover is still set here, so this also shows that the drop highlight wins over it: alpha 1
    // instead of 0.95, and a line of 1.8 instead of the 1.5 used with a gradient.
    state.isDropHighlighted = true;
    EXPECT_EQ(Look::discDrawing(state).ring.color.alpha, 1);
    EXPECT_EQ(Look::discDrawing(state).ring.lineWidth, 1.8);
}

TEST(StackBubbleLookTest, TheBubbleDimsAtRestByTheme)
{
    struct Case
    {
        bool dark, hovered, pressed, highlighted;
        double alpha;
    };
    // Any one of the three engaged flags is enough for full alpha; only a bubble with none of them
    // dims, to 0.8 on dark and 0.84 on light.
    const Case cases[] = {
        {true, false, false, false, 0.8},  {false, false, false, false, 0.84},
        {true, true, false, false, 1},     {false, false, true, false, 1},
        {true, false, false, true, 1},
    };
    for (const Case &c : cases) {
        Look::DiscState state;
        state.theme = StackBarTheme{.isDark = c.dark};
        state.isHovered = c.hovered;
        state.isPressed = c.pressed;
        state.isDropHighlighted = c.highlighted;
        EXPECT_EQ(Look::restingAlpha(state), c.alpha);
    }
    // Both frames keep half a point from their side of the 53.2 wide bubble: the left one starts
    // at 0.5 and the right one ends at 35.7 + 17 = 52.7. Vertically they reach 55.7, which is 2.5
    // past the bubble's size.
    EXPECT_EQ(Look::removeXFrame(true), (Rect{0.5, 38.7, 17, 17}));
    EXPECT_EQ(Look::removeXFrame(false), (Rect{35.7, 38.7, 17, 17}));
}
