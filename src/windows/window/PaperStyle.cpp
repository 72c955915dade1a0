/*
 * Turns a paper's opacity, glass and transparency settings into the blur and layers to paint. The
 * style's methods chain the functions: the opacity is limited first, the blur follows from it, and
 * the layers from the blur.
 */
#include "windows/window/PaperStyle.h"

#include "model/appearance/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace PaperStyle {

double paperOpacity(double opacity, bool reduceTransparency)
{
    // Tested before the clamp, which would let a NaN through.
    if (reduceTransparency || !std::isfinite(opacity))
        return 1;
    return std::clamp(opacity, 0.0, 1.0);
}

double backdropBlurStrength(double paperOpacity, bool reduceTransparency)
{
    if (reduceTransparency || !std::isfinite(paperOpacity))
        return 0;
    // Opacity 0.995 and above gives no blur. At 0.5, t is about 0.497 and the result about 0.86;
    // at 0 both are 1.
    const double t = paperOpacity <= 0 ? 1.0 : (1.0 - std::min(1.0, paperOpacity) - 0.005) / 0.995;
    const double c = t <= 0 ? 0.0 : std::min(1.0, t);
    return c / (0.84 * c + 0.16);
}

Layers layersFor(bool isGlass, bool reduceTransparency, double blurStrength)
{
    // Glass under reduced transparency falls through, and its blur strength of 0 then makes it
    // Opaque.
    if (isGlass && !reduceTransparency)
        return Layers::Glass;
    if (blurStrength > blurVisibilityThreshold)
        return Layers::Translucent;
    return Layers::Opaque;
}

bool isDarkColor(const Rgb &color)
{
    return 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue < 0.4;
}

} // namespace PaperStyle

double StickySurfaceStyle::paperOpacity() const
{
    return PaperStyle::paperOpacity(opacity, reduceTransparency);
}

double StickySurfaceStyle::blurStrength() const
{
    return PaperStyle::backdropBlurStrength(paperOpacity(), reduceTransparency);
}

PaperStyle::Layers StickySurfaceStyle::layers() const
{
    return PaperStyle::layersFor(isGlass, reduceTransparency, blurStrength());
}

bool StickySurfaceStyle::hasTopSheen() const
{
    return !isGlass && !PaperStyle::isDarkColor(ColorMath::colorFromHex(topHex));
}
