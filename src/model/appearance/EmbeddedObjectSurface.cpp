/*
 * Derives a card's colours from a tint and the paper beneath. The background is settled first,
 * because the footer is blended from it, and the paper's luminance chooses between a dark and a
 * light set of strengths.
 */
#include "model/appearance/EmbeddedObjectSurface.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/SurfaceColors.h"

#include <algorithm>
#include <cmath>

namespace {

const Rgb white{1, 1, 1, 1};
const Rgb black{0, 0, 0, 1};

} // namespace

Rgb blendColor(const Rgb &from, const Rgb &to, double fraction)
{
    // The NaN test is needed because std::clamp would return a NaN unchanged.
    return ColorMath::blend(from, to, std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0));
}

EmbeddedObjectSurface EmbeddedObjectSurface::forTint(const Rgb &tint,
                                                     const std::optional<Rgb> &paper)
{
    const Rgb base = paper.value_or(white);
    const double paperLuminance = SurfaceColors::relativeLuminance(base);
    const bool dark = paperLuminance < 0.5;
    // Dark and nearly white papers shade toward the tint, papers in between toward white. Blending
    // nearly white paper toward white would hardly change it.
    const Rgb target = dark || paperLuminance >= 0.97 ? tint : white;

    // Grow the shade until the card stands apart from the paper, within a limit.
    double fraction = dark ? 0.08 : 0.10;
    const double maximum = dark ? 0.14 : 0.18;
    Rgb background = blendColor(base, target, fraction);
    // The limit ends the loop even when the tint equals the paper and no blend can separate them.
    // Each round blends from the paper again, so fractions do not compound.
    while (std::abs(SurfaceColors::relativeLuminance(background) - paperLuminance) < 0.045 &&
           fraction < maximum) {
        fraction += 0.02;
        background = blendColor(base, target, fraction);
    }

    EmbeddedObjectSurface surface;
    surface.background = background;
    surface.mutedText = tint.withAlpha(0.6);
    if (dark) {
        surface.footerBackground = blendColor(blendColor(background, white, 0.06), tint, 0.06);
        surface.shadowColor = black;
        surface.shadowOpacity = 0.26;
        surface.border = tint.withAlpha(0.22);
        surface.divider = tint.withAlpha(0.11);
        surface.innerHighlight = white.withAlpha(0.06);
    } else {
        surface.footerBackground = blendColor(background, tint, 0.08);
        surface.shadowColor = blendColor(black, tint, 0.2);
        surface.shadowOpacity = 0.16;
        surface.border = tint.withAlpha(0.24);
        surface.divider = tint.withAlpha(0.13);
        surface.innerHighlight = white.withAlpha(0.4);
    }
    return surface;
}
