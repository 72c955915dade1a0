/*
 * Checks how a table's colours follow from its ink, the optional paper behind it and an optional
 * note colour, and that cell paragraph styles are shared objects. The palette tests build a
 * palette with TablePalette::make and hold it against literal numbers or against an
 * EmbeddedObjectSurface made from the tint the palette should have used. A change to that surface
 * moves both sides together, while the literals pin the table's own values.
 */
#include "model/appearance/ColorMath.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/appearance/StickyColor.h"
#include "model/tables/CellParagraphStyle.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/TablePalette.h"

#include <gtest/gtest.h>

namespace {

const Rgb black{0, 0, 0};
const Rgb red{1, 0, 0};

StickyColor firstPaper()
{
    return StickyPalette::paperColors().front();
}

// Falls back to a paper colour when there is no theme, so a caller that needs a theme must check
// the result with isTheme first.
StickyColor firstTheme()
{
    for (StickyColor color : StickyPalette::everyColor())
        if (StickyPalette::isTheme(color))
            return color;
    return firstPaper();
}

} // namespace

TEST(TablePaletteTest, GreyInkIsBoosted)
{
    const TablePalette palette = TablePalette::make(black, std::nullopt, std::nullopt);
    // The ring is kept as red, green and blue, so it is turned back into HSV here and compared
    // with a tolerance for rounding. Black has saturation 0, yet its ring must reach 0.198.
    const ColorMath::Hsv ring = ColorMath::hsvFromRgb(
        palette.selectionRing.red, palette.selectionRing.green, palette.selectionRing.blue);
    EXPECT_NEAR(ring.hue, 0.12, 1e-9);
    EXPECT_NEAR(ring.saturation, 0.198, 1e-9);
    EXPECT_NEAR(ring.value, 0.78, 1e-9);
    EXPECT_EQ(palette.selectionRing.alpha, 0.85);
    EXPECT_EQ(palette.surfaceStroke, black.withAlpha(0.36));
    EXPECT_EQ(palette.gridLine, black.withAlpha(0.22));
    EXPECT_NEAR(palette.headerFill.alpha, 0.153, 1e-12);
    EXPECT_EQ(palette.bodyText, black.withAlpha(0.9));
    const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(black, std::nullopt);
    EXPECT_EQ(palette.surfaceFill, surface.background);
    EXPECT_EQ(palette.shadowOpacity, surface.shadowOpacity);
}

TEST(TablePaletteTest, SaturatedInkUsesTheSurfaceLines)
{
    const TablePalette palette = TablePalette::make(red, std::nullopt, std::nullopt);
    const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(red, std::nullopt);
    EXPECT_EQ(palette.surfaceStroke, surface.border);
    EXPECT_EQ(palette.gridLine, surface.divider);
    EXPECT_EQ(palette.headerFill, red.withAlpha(0.09));
    const ColorMath::Hsv ring = ColorMath::hsvFromRgb(
        palette.selectionRing.red, palette.selectionRing.green, palette.selectionRing.blue);
    EXPECT_NEAR(ring.hue, 0, 1e-9);
    EXPECT_NEAR(ring.saturation, 1, 1e-9);

    // Saturation 0.3 exactly is no longer grey.
    const Rgb edge = ColorMath::rgbFromHsv(0.5, 0.3, 0.5);
    // The edge colour has a largest channel of 0.5 and a smallest of 0.35, and (0.5 - 0.35) / 0.5
    // gives the 0.3 at which the surface's own border takes over.
    const TablePalette atEdge = TablePalette::make(edge, std::nullopt, std::nullopt);
    EXPECT_EQ(atEdge.surfaceStroke, EmbeddedObjectSurface::forTint(edge, std::nullopt).border);
}

TEST(TablePaletteTest, NoteColourChangesSurfaceAndThemeRing)
{
    const Rgb paper{1, 0.95, 0.7};
    const StickyColor paperColor = firstPaper();
    const TablePalette onPaper = TablePalette::make(red, paper, paperColor);
    const Rgb accent = ColorMath::colorFromHex(StickyPalette::accentHex(paperColor));
    // With a note colour the surface is tinted by that colour's accent, and the red ink no longer
    // decides the fill.
    EXPECT_EQ(onPaper.surfaceFill, EmbeddedObjectSurface::forTint(accent, paper).background);
    EXPECT_EQ(onPaper.selectionRing, TablePalette::make(red, paper, std::nullopt).selectionRing)
        << "a paper colour leaves the ring to the ink's hue";

    const StickyColor theme = firstTheme();
    ASSERT_TRUE(StickyPalette::isTheme(theme));
    const TablePalette onTheme = TablePalette::make(red, paper, theme);
    EXPECT_EQ(onTheme.selectionRing.alpha, 0.85);
    const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(
        ColorMath::colorFromHex(StickyPalette::accentHex(theme)), paper);
    // The ring is made opaque before measuring, so the ratio of 3 holds for its colour without the
    // 0.85 alpha, against the worse of the two backgrounds.
    EXPECT_GE(ColorMath::minimumContrastRatio(onTheme.selectionRing.withAlpha(1),
                                              {surface.background, paper}),
              3.0);
    EXPECT_EQ(onTheme, TablePalette::make(red, paper, theme)) << "equal inputs, equal colours";
}

TEST(TablePaletteTest, SixSharedParagraphStyles)
{
    const CellParagraphStyle &centred = cellParagraphStyle(ColumnAlignment::center, false);
    // Comparing addresses shows that equal arguments return the same object, not merely an equal
    // one.
    EXPECT_EQ(&centred, &cellParagraphStyle(ColumnAlignment::center, false));
    EXPECT_TRUE(centred.option.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(centred.option.wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(centred.elideMode, Qt::ElideRight);

    const CellParagraphStyle &trailingWrapped = cellParagraphStyle(ColumnAlignment::trailing, true);
    // AlignAbsolute keeps Qt from swapping left and right in right-to-left layouts.
    EXPECT_EQ(trailingWrapped.option.alignment(), Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(trailingWrapped.option.wrapMode(), QTextOption::WordWrap);
    EXPECT_EQ(trailingWrapped.elideMode, Qt::ElideNone);
    EXPECT_EQ(cellParagraphStyle(ColumnAlignment::leading, false).option.alignment(),
              Qt::AlignLeft | Qt::AlignAbsolute);
}
