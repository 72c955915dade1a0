/*
 * Turns a note's colours into the balloon's palette, and its opacities into the balloon's
 * strength. A custom setting comes before the dark-mode colour, and that before the sticky
 * colour's own. The accent then yields the surfaces by shifts in HSV brightness, while the text
 * colour yields the tints by scaled alpha.
 */
#include "model/footnotes/FootnotePopoverPalette.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

#include <algorithm>
#include <cmath>

FootnotePopoverPalette
FootnotePopoverPalette::derive(const Rgb &accent, const std::optional<Rgb> &text, double intensity)
{
    const Rgb textColor = text.value_or(accent);
    const ColorMath::Hsv base = ColorMath::hsvFromRgb(accent.red, accent.green, accent.blue);
    const double a = textColor.alpha * intensity;
    const double b = base.value;
    const auto surface = [&](double brightness, double alpha) {
        return ColorMath::rgbFromHsv(base.hue, base.saturation, brightness).withAlpha(alpha);
    };
    // The border moves away from the paper's brightness so that it stays visible: 0.4 goes up to
    // 0.6, 0.95 goes down to 0.65.
    const double stroke = b < 0.5 ? std::min(b + 0.2, 1.0) : std::max(b - 0.3, 0.0);
    const Rgb full = textColor.withAlpha(a);
    // These fill the struct by position. All ten share one type, so a swapped pair would still
    // compile; keep the order of the field declarations.
    return {surface(std::min(b + 0.04, 1.0), 1),
            surface(std::max(b - 0.02, 0.0), 1),
            surface(stroke, 0.6),
            textColor.withAlpha(a * 0.12),
            full,
            full,
            full,
            textColor.withAlpha(a * 0.22),
            full,
            textColor.withAlpha(a * 0.42)};
}

FootnotePopoverPalette FootnotePopoverPalette::defaultPalette()
{
    return derive(Rgb{0.95, 0.78, 0.20, 1}, std::nullopt, 1);
}

QString FootnotePopoverPalette::accentHex(const NoteRecord &record, bool darkMode)
{
    if (const auto paper = record.validCustomColorHex())
        return NoteTheme::fromCustomHex(*paper).bottomHex;
    if (darkMode)
        return StickyPalette::darkPaperHex(record.color)
            .value_or(StickyPalette::bottomHex(record.color));
    return StickyPalette::bottomHex(record.color);
}

QString FootnotePopoverPalette::textHex(const NoteRecord &record, bool darkMode)
{
    if (const auto custom = record.validCustomTextColorHex())
        return *custom;
    // Tested before dark mode, so text on a custom paper keeps the same colour in both modes.
    if (const auto paper = record.validCustomColorHex())
        return NoteTheme::fromCustomHex(*paper).textHex;
    if (darkMode)
        return StickyPalette::darkAccentHex(record.color)
            .value_or(StickyPalette::textHex(record.color));
    return StickyPalette::textHex(record.color);
}

double FootnoteBalloonStrength::clamped(double value)
{
    // The finite test has to come first, because std::clamp hands NaN back unchanged.
    return std::isfinite(value) ? std::clamp(value, 0.1, 1.0) : 1.0;
}

FootnoteBalloonStrength FootnoteBalloonStrength::of(const NoteRecord *record, bool piledInStack)
{
    if (!record || piledInStack)
        return {};
    // With linked opacity the stored text opacity is ignored and the text fades with the paper.
    return {clamped(record->opacity),
            clamped(record->isTextOpacityLinked ? record->opacity : record->textOpacity)};
}
