#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The colour conversions and measures the whole appearance layer shares. All values are sRGB
// doubles; nothing here quantises except writing hex.
namespace ColorMath {

// The trimmed text when, after one optional leading "#", exactly six hex digits remain; it keeps
// its "#" and letter case. None otherwise.
std::optional<QString> normalizedSixDigitHex(const std::optional<QString> &text);
// A valid hex as stored in colour lists: trimmed, without "#", upper case.
std::optional<QString> canonicalHex(const std::optional<QString> &text);

// Drops every "#"; six hex digits give the colour, anything else the grey of level 0.5.
Rgb colorFromHex(QStringView hex);
// Light when the brightest channel is at least 0.55 (not luminance: 0000FF is light).
bool hexColorIsLight(QStringView hex);

// WCAG 2 relative luminance (threshold 0.04045) and the lowest contrast ratio against a list;
// the largest finite double for an empty list.
double paletteRelativeLuminance(const Rgb &color);
double lowestContrastRatio(const Rgb &color, const QList<Rgb> &others);

// Component-wise mix: fraction 0 is `from`, 1 is `to`.
Rgb blend(const Rgb &from, const Rgb &to, double fraction);
// The colour made opaque and, when it falls short of the minimum contrast against the
// backgrounds, blended toward black or white in twentieths until it reaches it.
Rgb adjustedForContrast(const Rgb &color, const QList<Rgb> &backgrounds, double minimumRatio);

struct Hsv
{
    double hue = 0; // 0 up to 1
    double saturation = 0;
    double value = 0;
    bool operator==(const Hsv &) const = default;
};
Hsv hsvFromRgb(double red, double green, double blue);
// Non-finite inputs count as 0; inputs are clamped to 0...1.
Rgb rgbFromHsv(double hue, double saturation, double value);
QString hexFromHsv(double hue, double saturation, double value);

} // namespace ColorMath
