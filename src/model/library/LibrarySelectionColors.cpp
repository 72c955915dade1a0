#include "model/library/LibrarySelectionColors.h"

#include "model/appearance/StickyColor.h"

#include <algorithm>

namespace {

// A theme's own colours read better than the accent the item carries: the first light one of
// header and accent, else its text colour. Paper colours use the item's accent.
QString librarySelectionSourceHex(QStringView accentHex, std::optional<StickyColor> theme)
{
    if (!theme || !StickyPalette::isTheme(*theme))
        return accentHex.toString();
    const QString header = StickyPalette::headerHex(*theme);
    if (ColorMath::hexColorIsLight(header))
        return header;
    const QString accent = StickyPalette::accentHex(*theme);
    if (ColorMath::hexColorIsLight(accent))
        return accent;
    return StickyPalette::textHex(*theme);
}

} // namespace

Rgb librarySelectionTint(QStringView accentHex, bool isDark, std::optional<StickyColor> theme)
{
    // Below this saturation a colour stays grey instead of being pushed to a vivid hue.
    constexpr double nearlyGrey = 0.08;
    const Rgb source = ColorMath::colorFromHex(librarySelectionSourceHex(accentHex, theme));
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(source.red, source.green, source.blue);
    const bool keepsSaturation = hsv.saturation < nearlyGrey;
    double saturation = hsv.saturation;
    double brightness = hsv.value;
    if (isDark) {
        saturation = keepsSaturation ? saturation : std::max(saturation, 0.58);
        brightness = std::max(brightness, 0.88);
    } else {
        saturation = keepsSaturation ? saturation : std::max(saturation, 0.44);
        brightness = std::min(std::max(brightness, 0.42), 0.66);
    }
    return ColorMath::rgbFromHsv(hsv.hue, saturation, brightness).withAlpha(1);
}

Rgb librarySelectionTextColor(const Rgb &tint, const std::optional<QString> &textHex)
{
    const QList<Rgb> background{tint};
    const Rgb candidate =
        textHex ? ColorMath::colorFromHex(*textHex) : ColorMath::readableTextColor(background);
    return ColorMath::adjustedForContrast(candidate, background, 4.5);
}
