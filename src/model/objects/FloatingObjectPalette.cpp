/*
 * Derives the colours an object view draws with and builds the text keys that colour cache entries
 * are stored under. The palette starts from the accent or, when there is a note colour, mostly
 * from that colour's chrome. The surface is computed next, since its background is one of the
 * backgrounds the remaining colours are then adjusted against. Nothing here keeps state between
 * calls.
 */
#include "model/objects/FloatingObjectPalette.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/StickyColor.h"

#include <algorithm>
#include <cmath>

namespace {

const Rgb white{1, 1, 1, 1};

void appendByte(QString &key, double component)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 128, written "80". The
    // clamp keeps both table indexes within 0 to 15, but NaN would pass through it, so the caller
    // tests isFinite first.
    const int byte = int(std::clamp(component, 0.0, 1.0) * 255 + 0.5);
    key += QChar(digits[byte >> 4]);
    key += QChar(digits[byte & 0xF]);
}

bool isFinite(const Rgb &color)
{
    return std::isfinite(color.red) && std::isfinite(color.green) && std::isfinite(color.blue) &&
           std::isfinite(color.alpha);
}

} // namespace

Rgb contrastingTextColor(const QList<Rgb> &backgrounds)
{
    return ColorMath::readableTextColor(backgrounds);
}

QString colorCacheKey(QStringView prefix, std::initializer_list<std::optional<Rgb>> colors,
                      std::optional<StickyColor> noteColor)
{
    QString key;
    key.reserve(prefix.size() + qsizetype(colors.size()) * 9 + 16);
    key += prefix;
    for (const std::optional<Rgb> &color : colors) {
        key += u'|';
        // A colour that is not a number has no channels to write.
        if (!color || !isFinite(*color)) {
            key += u'-';
            continue;
        }
        for (double component : {color->red, color->green, color->blue, color->alpha})
            appendByte(key, component);
    }
    key += u'|';
    key += noteColor ? StickyPalette::id(*noteColor) : QStringLiteral("-");
    return key;
}

FloatingObjectPalette FloatingObjectPalette::derive(const Rgb &accent,
                                                    const std::optional<Rgb> &paper,
                                                    const std::optional<StickyColor> &noteColor)
{
    // Missing paper counts as white for the contrast checks only; the surface is still given the
    // optional itself.
    const Rgb paperColor = paper.value_or(white);
    Rgb tint = accent;
    Rgb control = accent;
    Rgb accessory = accent;
    Rgb selection = accent;
    if (noteColor) {
        const NoteChromeAccentPalette chrome = StickyPalette::chromeAccentPalette(*noteColor);
        tint = ColorMath::colorFromHex(StickyPalette::accentHex(*noteColor));
        control = ColorMath::colorFromHex(chrome.settingsHex);
        accessory = ColorMath::colorFromHex(chrome.radioHex);
        selection = ColorMath::colorFromHex(chrome.resizeHex);
    }
    const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(tint, paper);
    const QList<Rgb> card{surface.background, paperColor};
    // The values are matched to the struct's members by position, so swapping two colours would
    // still compile. The first is built from the accent even when a note colour replaced the
    // others. Control is also held against the footer background.
    return {ColorMath::adjustedForContrast(accent, card, 4.5), surface,
            ColorMath::adjustedForContrast(
                control, {surface.background, paperColor, surface.footerBackground}, 3.5),
            ColorMath::adjustedForContrast(accessory, card, 3.0),
            ColorMath::adjustedForContrast(selection, card, 3.0)};
}
