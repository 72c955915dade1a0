#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The colour conversions and measures the whole appearance layer shares. All values are sRGB
// doubles; nothing here quantises except writing hex.
namespace ColorMath {

// A valid hex as stored in colour lists: trimmed, without "#", upper case.
std::optional<QString> canonicalHex(const std::optional<QString> &text);

// Drops every "#"; six hex digits give the colour, anything else the grey of level 0.5.
Rgb colorFromHex(QStringView hex);
// Light when the brightest channel is at least 0.55 (not luminance: 0000FF is light).
bool hexColorIsLight(QStringView hex);

// The two relative-luminance curves in use: sRGB's own (threshold 0.04045), which the note
// palette measures with, and the older WCAG one (threshold 0.03928, Rgb's), which text and
// marks against the surfaces they sit on measure with.
enum class LuminanceCurve { Srgb, Wcag };
double paletteRelativeLuminance(const Rgb &color);
// The lowest contrast ratio of the colour against any of the others; the largest finite double
// for an empty list.
double lowestContrastRatio(const Rgb &color, const QList<Rgb> &others,
                           LuminanceCurve curve = LuminanceCurve::Srgb);
// The lowest ratio on the WCAG curve of a colour against the backgrounds it sits on; against no
// background at all it has no contrast: 1.0, the ratio of a colour to itself.
double minimumContrastRatio(const Rgb &color, const QList<Rgb> &backgrounds);

// Component-wise mix: fraction 0 is `from`, 1 is `to`.
Rgb blend(const Rgb &from, const Rgb &to, double fraction);
// The colour made opaque and, when it falls short of the minimum contrast against the
// backgrounds, blended toward black or white in twentieths until it reaches it.
Rgb adjustedForContrast(const Rgb &color, const QList<Rgb> &backgrounds, double minimumRatio);
// Text for the backgrounds: white when its lowest WCAG ratio over them beats near-black's
// (0.08, 0.09, 0.12), else near-black, as it is for no background at all.
Rgb readableTextColor(const QList<Rgb> &backgrounds);
// A foreground that stays readable on the background: the colour itself at a WCAG ratio of 3 or
// more, else the first of ten blends toward white (dark background) or black, by 0.08 more each
// time and at most 0.8, that reaches 3 (the last one when none does), with the colour's alpha.
Rgb contrastAdjustedColor(const Rgb &color, const Rgb &background);
// A foreground that stands out from the background, as chrome drawn over note colours needs:
// the colour itself at a WCAG ratio of 1.9 or more, else the first blend toward white (a
// background darker than 0.5) or black, by 0.15 and then 0.1 more while below 0.85, that
// reaches 1.9; the blend at 0.85 when none does. Alpha blends toward the target's 1 as well.
Rgb contrastFit(const Rgb &foreground, const Rgb &background);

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
