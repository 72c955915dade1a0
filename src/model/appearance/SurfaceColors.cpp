/*
 * Weighs a colour's brightness and picks black or white text by comparing contrast ratios.
 */
#include "model/appearance/SurfaceColors.h"

#include "model/appearance/ColorMath.h"

#include <cmath>

namespace SurfaceColors {

double relativeLuminance(const Rgb &color)
{
    return 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
}

Rgb contrastingTextColor(const Rgb &background)
{
    const Rgb white{1, 1, 1, 1};
    if (!std::isfinite(background.red) || !std::isfinite(background.green) ||
        !std::isfinite(background.blue))
        return white;
    const double luminance = ColorMath::paletteRelativeLuminance(background);
    // The left side is black's contrast ratio, the right side white's: a luminance of 0.2 gives 5
    // against 4.2, so black wins.
    const bool blackContrastsBetter = (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
    return blackContrastsBetter ? Rgb{0, 0, 0, 1} : white;
}

} // namespace SurfaceColors
