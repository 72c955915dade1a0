/*
 * Holds the highlight swatches, thins one until text stays readable on it, and finds the preset a
 * given colour came from by comparing hues. The swatches are the shared source: both readableColor
 * and matching start from swatchColor.
 */
#include "model/codeblocks/TextHighlightPreset.h"

#include "model/appearance/ColorMath.h"

#include <cmath>

namespace TextHighlightPresets {

const QList<TextHighlightPreset> &all()
{
    static const QList<TextHighlightPreset> presets = {
        TextHighlightPreset::yellow, TextHighlightPreset::green, TextHighlightPreset::blue,
        TextHighlightPreset::pink, TextHighlightPreset::purple};
    return presets;
}

Rgb swatchColor(TextHighlightPreset preset)
{
    switch (preset) {
    case TextHighlightPreset::yellow: return {1.0, 0.8, 0.0};
    case TextHighlightPreset::green: return {0.2039, 0.7804, 0.349};
    case TextHighlightPreset::blue: return {0.0, 0.5333, 1.0};
    case TextHighlightPreset::pink: return {1.0, 0.1765, 0.3333};
    case TextHighlightPreset::purple: return {0.7961, 0.1882, 0.8784};
    }
    return {};
}

Rgb readableColor(TextHighlightPreset preset, const Rgb &paper, const Rgb &text)
{
    const Rgb swatch = swatchColor(preset);
    const Rgb opaquePaper = paper.withAlpha(1);
    double alpha = 0.35;
    for (;;) {
        const Rgb fill = ColorMath::blend(opaquePaper, swatch, alpha);
        // At most five alphas are tried, 0.35 to 0.15. Repeated subtraction leaves rounding
        // errors, hence the 1e-9 margin at the floor, where the result is returned even if the
        // contrast is still below 4.5. The blended fill serves the test only; callers get the
        // translucent swatch.
        if (Rgb::contrastRatio(fill, text.withAlpha(1)) >= 4.5 || alpha <= 0.15 + 1e-9)
            return swatch.withAlpha(alpha);
        alpha -= 0.05;
    }
}

std::optional<TextHighlightPreset> matching(const Rgb &color)
{
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    // Near grey, hue says little, so no preset is claimed.
    if (hsv.saturation < 0.2)
        return std::nullopt;
    std::optional<TextHighlightPreset> nearest;
    double nearestDistance = 20.0 / 360.0;
    for (TextHighlightPreset preset : all()) {
        const Rgb swatch = swatchColor(preset);
        const double hue = ColorMath::hsvFromRgb(swatch.red, swatch.green, swatch.blue).hue;
        const double apart = std::abs(hue - hsv.hue);
        // Hue is a circle of length 1: 0.98 and 0.02 are 0.96 apart one way but 0.04 the other.
        const double distance = std::min(apart, 1 - apart);
        // With <=, a hue exactly 20° away still matches, and a tie goes to the later preset.
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = preset;
        }
    }
    return nearest;
}

} // namespace TextHighlightPresets

bool colorsApproximatelyEqual(const Rgb &a, const Rgb &b, double tolerance)
{
    // The comparison is strict, so a tolerance of 0 rejects even identical colours.
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance
        && std::abs(a.blue - b.blue) < tolerance && std::abs(a.alpha - b.alpha) < tolerance;
}
