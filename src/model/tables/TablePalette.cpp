/*
 * Derives a table's colours from the note's text ink, paper and colour. A surface tinted by the
 * note's accent, or by the ink when the note colour is unknown, gives the fill and shadow, while
 * text and tints are the ink at set alphas. The selection ring takes its own route: a theme's
 * accent, or a colour built from the ink's hue.
 */
#include "model/tables/TablePalette.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/StickyColor.h"

#include <algorithm>

namespace {

constexpr double ringAlpha = 0.85;
// A grey ink gets a warm ring rather than the red that hue 0 would give.
constexpr double greyRingHue = 0.12;

Rgb themeRing(StickyColor theme, const EmbeddedObjectSurface &surface,
              const std::optional<Rgb> &paper)
{
    const Rgb accent = ColorMath::colorFromHex(StickyPalette::chromeAccentPalette(theme).resizeHex);
    // Unknown paper counts as white. The accent is adjusted against both table and paper before
    // the alpha goes on.
    const Rgb readable = ColorMath::adjustedForContrast(
        accent, {surface.background, paper.value_or(Rgb{1, 1, 1})}, 3.0);
    return readable.withAlpha(ringAlpha);
}

} // namespace

TablePalette TablePalette::make(const Rgb &textColor, const std::optional<Rgb> &paperColor,
                                const std::optional<StickyColor> &noteColor)
{
    const Rgb &ink = textColor;
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(ink.red, ink.green, ink.blue);
    const double saturation = hsv.saturation;

    const Rgb surfaceInk =
        noteColor ? ColorMath::colorFromHex(StickyPalette::accentHex(*noteColor)) : textColor;
    const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(surfaceInk, paperColor);

    // Hue means little near zero saturation, so below 0.05 the fixed one is used.
    const double ringHue = saturation < 0.05 ? greyRingHue : hsv.hue;
    // Grey inks draw faint lines; they get up to 1.7 times the alpha.
    const double boost = saturation < 0.3 ? 1 + 0.7 * (0.3 - saturation) / 0.3 : 1;
    const bool boosted = boost > 1;

    TablePalette palette;
    palette.surfaceFill = surface.background;
    // At saturation 0 the boost is 1.7, so 0.24 becomes 0.408 and is capped at 0.36; at 0.15 it is
    // 1.35, giving 0.324. From 0.3 up, the surface's own border and divider are used.
    palette.surfaceStroke = boosted ? ink.withAlpha(std::min(0.24 * boost, 0.36)) : surface.border;
    palette.gridLine = boosted ? ink.withAlpha(std::min(0.13 * boost, 0.22)) : surface.divider;
    palette.headerFill = ink.withAlpha(std::min(0.09 * boost, 0.18));
    palette.headerText = ink.withAlpha(0.95);
    palette.bodyText = ink.withAlpha(0.9);
    palette.placeholderText = ink.withAlpha(0.32);
    // Without a theme, the ring's saturation follows the ink within limits: 0 gives 0.18 * 1.1 =
    // 0.198, while 0.95 gives 1.045, held to 1.
    if (noteColor && StickyPalette::isTheme(*noteColor))
        palette.selectionRing = themeRing(*noteColor, surface, paperColor);
    else
        palette.selectionRing =
            ColorMath::rgbFromHsv(ringHue, std::min(std::max(0.18, saturation) * 1.1, 1.0), 0.78)
                .withAlpha(ringAlpha);
    palette.selectionTint = ink.withAlpha(0.06);
    palette.totalRowTint = ink.withAlpha(0.07);
    palette.toolbarFill = ink.withAlpha(0.1);
    palette.toolbarStroke = ink.withAlpha(0.2);
    palette.shadowColor = surface.shadowColor;
    palette.shadowOpacity = surface.shadowOpacity;
    return palette;
}
