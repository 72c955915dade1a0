/*
 * Derives the popover's colours from the accent hex. accentTint bounds brightness and saturation
 * in HSV and converts back, while accentForeground picks its text colour from the accent as given,
 * not from the tint.
 */
#include "model/popover/PopoverAccent.h"

#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"

#include <algorithm>

namespace PopoverAccent {

namespace {

constexpr double darkMinimumBrightness = 0.78;
constexpr double lightMaximumBrightness = 0.5;
constexpr double greyishSaturation = 0.3;
constexpr double greyMaximumSaturation = 0.18;
constexpr double colourfulMinimumSaturation = 0.4;
// Component luminance above which black reads better than white.
constexpr double lightLuminance = 0.55;

} // namespace

Rgb accentTint(QStringView accentHex, bool darkAppearance)
{
    const Rgb accent = ColorMath::colorFromHex(accentHex);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(accent.red, accent.green, accent.blue);
    const double brightness = darkAppearance ? std::max(hsv.value, darkMinimumBrightness)
                                             : std::min(hsv.value, lightMaximumBrightness);
    // A saturation of 0.25 drops to 0.18, 0.1 stays, and 0.35 rises to 0.4. Greys have to take the
    // first branch: raising their saturation of 0 to 0.4 would colour them with a hue they do not
    // have.
    const double saturation = hsv.saturation < greyishSaturation
                                  ? std::min(hsv.saturation, greyMaximumSaturation)
                                  : std::max(hsv.saturation, colourfulMinimumSaturation);
    // The HSV values carry no alpha, so the accent's own is put back at the end.
    return ColorMath::rgbFromHsv(hsv.hue, saturation, brightness).withAlpha(accent.alpha);
}

Rgb accentForeground(QStringView accentHex)
{
    return AccentColor::contrastingText(ColorMath::colorFromHex(accentHex), lightLuminance);
}

} // namespace PopoverAccent
