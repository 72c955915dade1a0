/*
 * Shifts an accent in HSV space so that it stands out on its surface, and chooses text by a
 * weighted sum of the raw colour components.
 */
#include "model/appearance/AccentColor.h"

#include "model/appearance/ColorMath.h"

#include <algorithm>

namespace AccentColor {

Rgb adjusted(const Rgb &accent, bool darkSurface)
{
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(accent.red, accent.green, accent.blue);
    const double brightness = darkSurface ? std::max(hsv.value, 0.7) : std::min(hsv.value, 0.52);
    // Near-greys skip the raise because it would tint them: hsvFromRgb gives a pure grey hue 0, so
    // saturation 0.45 would turn it red.
    const double saturation =
        hsv.saturation < 0.08 ? hsv.saturation : std::max(hsv.saturation, 0.45);
    return ColorMath::rgbFromHsv(hsv.hue, saturation, brightness);
}

bool isPerceivedDark(const Rgb &color)
{
    return 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue < 0.5;
}

Rgb contrastingText(const Rgb &background, double lightAbove)
{
    const double luminance =
        0.2126 * background.red + 0.7152 * background.green + 0.0722 * background.blue;
    return luminance > lightAbove ? Rgb{0, 0, 0, 0.85} : Rgb{1, 1, 1, 0.96};
}

} // namespace AccentColor
