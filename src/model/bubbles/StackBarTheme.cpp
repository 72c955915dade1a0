/*
 * Tints the chrome by handing dark-look colours to AccentColor and clamping light-look ones in
 * HSV.
 */
#include "model/bubbles/StackBarTheme.h"

#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"

#include <algorithm>

Rgb StackBarTheme::accentColor(const Rgb &color) const
{
    if (isDark)
        return AccentColor::adjusted(color, true);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    // Pure red, at saturation 1 and value 1, comes out at 0.82 and 0.72.
    return ColorMath::rgbFromHsv(hsv.hue, std::clamp(hsv.saturation, 0.58, 0.82),
                                 std::clamp(hsv.value, 0.62, 0.72));
}
