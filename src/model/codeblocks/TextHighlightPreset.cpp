#include "model/codeblocks/TextHighlightPreset.h"

#include "model/appearance/ColorMath.h"
#include "model/richtext/RedactionStoredForm.h"
#include "model/richtext/TextAttributes.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace TextHighlightPresets {

QString displayName(TextHighlightPreset preset)
{
    switch (preset) {
    case TextHighlightPreset::yellow:
        return QCoreApplication::translate("TextHighlightPreset", "Yellow");
    case TextHighlightPreset::green:
        return QCoreApplication::translate("TextHighlightPreset", "Green");
    case TextHighlightPreset::blue:
        return QCoreApplication::translate("TextHighlightPreset", "Blue");
    case TextHighlightPreset::pink:
        return QCoreApplication::translate("TextHighlightPreset", "Pink");
    case TextHighlightPreset::purple:
        return QCoreApplication::translate("TextHighlightPreset", "Purple");
    }
    return {};
}

Rgb swatchColor(TextHighlightPreset preset)
{
    switch (preset) {
    case TextHighlightPreset::yellow:
        return {1.0, 0.8, 0.0};
    case TextHighlightPreset::green:
        return {0.2039, 0.7804, 0.349};
    case TextHighlightPreset::blue:
        return {0.0, 0.5333, 1.0};
    case TextHighlightPreset::pink:
        return {1.0, 0.1765, 0.3333};
    case TextHighlightPreset::purple:
        return {0.7961, 0.1882, 0.8784};
    }
    return {};
}

Rgb systemColor(TextHighlightPreset preset)
{
    return swatchColor(preset);
}

std::optional<TextHighlightPreset> matching(const Rgb &background)
{
    const ColorMath::Hsv hsv =
        ColorMath::hsvFromRgb(background.red, background.green, background.blue);
    if (!(hsv.saturation >= 0.2))
        return std::nullopt;
    std::optional<TextHighlightPreset> nearest;
    double nearestDegrees = 20;
    for (const TextHighlightPreset preset : all) {
        const Rgb swatch = swatchColor(preset);
        const double hue = ColorMath::hsvFromRgb(swatch.red, swatch.green, swatch.blue).hue;
        const double turn = std::abs(hsv.hue - hue);
        const double degrees = std::min(turn, 1 - turn) * 360;
        if (degrees <= nearestDegrees) {
            nearest = preset;
            nearestDegrees = degrees;
        }
    }
    return nearest;
}

Rgb readableColor(TextHighlightPreset preset, const Rgb &paper, const Rgb &text)
{
    const Rgb swatch = swatchColor(preset);
    // In hundredths, so the steps land exactly on 0.35 ... 0.15.
    for (int alpha = 35; alpha > 15; alpha -= 5) {
        const Rgb over = ColorMath::blend(paper, swatch, alpha / 100.0).withAlpha(1);
        if (Rgb::contrastRatio(text, over) >= 4.5)
            return swatch.withAlpha(alpha / 100.0);
    }
    return swatch.withAlpha(0.15);
}

void collectRetintedHighlight(const TextAttributes &attributes, qsizetype location,
                              qsizetype length, const Rgb &newTextColor, const Rgb &paper,
                              QList<RetintedHighlight> &into)
{
    if (attributes.contains(TextAttribute::Blackout))
        return;
    const std::optional<Rgb> background = attributes.get<Rgb>(TextAttribute::BackgroundColor);
    if (!background || RedactionStoredForm::isBlackoutColor(*background))
        return;
    const std::optional<TextHighlightPreset> preset = matching(*background);
    if (!preset)
        return;
    const Rgb text = attributes.get<Rgb>(TextAttribute::ForegroundColor).value_or(newTextColor);
    const Rgb fill = readableColor(*preset, paper, text);
    if (!colorsApproximatelyEqual(fill, *background, 0.01))
        into.append({location, length, fill});
}

} // namespace TextHighlightPresets

bool colorsApproximatelyEqual(const Rgb &a, const Rgb &b, double tolerance)
{
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance &&
           std::abs(a.blue - b.blue) < tolerance && std::abs(a.alpha - b.alpha) < tolerance;
}
