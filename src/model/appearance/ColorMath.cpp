/*
 * Converts colours between hex, RGB and HSV, measures their contrast and blends them until they
 * can be read. The contrast functions build on each other: a luminance per colour gives a ratio
 * per pair, and the lowest ratio over a list decides whether a colour passes. The adjusting
 * functions return a passing colour at once; otherwise they choose a black or white target and try
 * growing blends toward it, each taken from the starting colour. Nothing here keeps state between
 * calls.
 */
#include "model/appearance/ColorMath.h"

#include "model/values/HexColorText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace ColorMath {

// An empty result from normalizedSixDigitHex passes straight through; only a valid text is
// stripped and put in upper case.
std::optional<QString> canonicalHex(const std::optional<QString> &text)
{
    auto valid = ::normalizedSixDigitHex(text);
    if (valid)
        valid = valid->remove(u'#').toUpper();
    return valid;
}

Rgb colorFromHex(QStringView hex)
{
    QString digits = hex.toString();
    digits.remove(u'#');
    if (const auto color = Rgb::fromHex(digits))
        return *color;
    // The fallback is an ordinary opaque colour, so a caller cannot tell unreadable text from a
    // real mid grey.
    return {0.5, 0.5, 0.5, 1};
}

bool hexColorIsLight(QStringView hex)
{
    const Rgb color = colorFromHex(hex);
    return std::max({color.red, color.green, color.blue}) >= 0.55;
}

// Undoes the sRGB transfer curve for each channel before weighting, so black gives 0 and white
// gives 1. The curve is linear near black and a power above the threshold.
double paletteRelativeLuminance(const Rgb &color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

// Taking the larger luminance as numerator makes the order of arguments irrelevant and the ratio
// at least 1. The 0.05 keeps the divisor above zero: white against black gives 1.05 / 0.05 = 21.
static double contrast(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

static double relativeLuminance(const Rgb &color, LuminanceCurve curve)
{
    return curve == LuminanceCurve::Srgb ? paletteRelativeLuminance(color)
                                         : color.relativeLuminance();
}

double lowestContrastRatio(const Rgb &color, const QList<Rgb> &others, LuminanceCurve curve)
{
    const double luminance = relativeLuminance(color, curve);
    // Starting from the largest double lets the first ratio replace it, but also means an empty
    // list passes whatever finite minimum the caller compares with.
    double lowest = std::numeric_limits<double>::max();
    for (const Rgb &other : others)
        lowest = std::min(lowest, contrast(luminance, relativeLuminance(other, curve)));
    return lowest;
}

double minimumContrastRatio(const Rgb &color, const QList<Rgb> &backgrounds)
{
    // The empty list has to be caught before the call, which would otherwise report the largest
    // double and make the colour look perfectly readable.
    return backgrounds.isEmpty() ? 1.0
                                 : lowestContrastRatio(color, backgrounds, LuminanceCurve::Wcag);
}

Rgb blend(const Rgb &from, const Rgb &to, double fraction)
{
    const auto mix = [fraction](double a, double b) {
        return a + (b - a) * fraction;
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
            mix(from.alpha, to.alpha)};
}

Rgb adjustedForContrast(const Rgb &color, const QList<Rgb> &backgrounds, double minimumRatio)
{
    // Alpha is dropped before measuring, so a colour that already passes still comes back opaque.
    const Rgb opaque = color.withAlpha(1);
    if (minimumContrastRatio(opaque, backgrounds) >= minimumRatio)
        return opaque;
    const Rgb black{0, 0, 0, 1};
    const Rgb white{1, 1, 1, 1};
    // The target is the extreme whose worst ratio over the backgrounds is higher; a tie goes to
    // black. With no backgrounds both score 1.0, so a minimum above 1 ends in black.
    const Rgb target =
        minimumContrastRatio(black, backgrounds) >= minimumContrastRatio(white, backgrounds)
            ? black
            : white;
    // Each blend starts from the opaque colour, not from the previous blend, so step 5 is a
    // quarter of the way. Step 20 is the target itself, which is also returned when even it falls
    // short.
    for (int step = 1; step <= 20; ++step) {
        const Rgb blended = blend(opaque, target, step / 20.0).withAlpha(1);
        if (minimumContrastRatio(blended, backgrounds) >= minimumRatio)
            return blended;
    }
    return target;
}

Rgb readableTextColor(const QList<Rgb> &backgrounds)
{
    const Rgb nearBlack{0.08, 0.09, 0.12, 1};
    const Rgb white{1, 1, 1, 1};
    if (backgrounds.isEmpty())
        return nearBlack;
    // The strict comparison gives a tie to near-black.
    return minimumContrastRatio(white, backgrounds) > minimumContrastRatio(nearBlack, backgrounds)
               ? white
               : nearBlack;
}

// The first blend of `color` toward `target` by the fractions in turn (each from the colour
// itself) whose WCAG ratio against the background reaches `ratio`; the last one when none does.
static Rgb firstBlendReaching(const Rgb &color, const Rgb &target, const Rgb &background,
                              double ratio, std::span<const double> fractions)
{
    // With no fractions the colour comes back unchanged.
    Rgb result = color;
    for (const double fraction : fractions) {
        result = blend(color, target, fraction);
        if (Rgb::contrastRatio(result, background) >= ratio)
            break;
    }
    return result;
}

// White on a background darker than 0.5, else black.
static Rgb contrastTarget(const Rgb &background, double alpha)
{
    return background.relativeLuminance() < 0.5 ? Rgb{1, 1, 1, alpha} : Rgb{0, 0, 0, alpha};
}

Rgb contrastAdjustedColor(const Rgb &color, const Rgb &background)
{
    constexpr double readable = 3;
    if (Rgb::contrastRatio(color, background) >= readable)
        return color;
    std::array<double, 10> fractions{};
    // Gives 0.08, 0.16 and so on up to 0.8; the minimum keeps rounding from carrying the last one
    // past that limit.
    for (size_t i = 0; i < fractions.size(); ++i)
        fractions[i] = std::min(0.8, 0.08 * double(i + 1));
    // A target of the colour's own alpha keeps that alpha through every blend.
    return firstBlendReaching(color, contrastTarget(background, color.alpha), background,
                              readable, fractions);
}

Rgb contrastFit(const Rgb &foreground, const Rgb &background)
{
    constexpr double standsOut = 1.9;
    if (Rgb::contrastRatio(foreground, background) >= standsOut)
        return foreground;
    // Accumulated as the steps are taken, so the last stepped fraction lies just below 0.85;
    // the blend at 0.85 itself is the answer when no step reaches the ratio.
    std::vector<double> fractions;
    for (double fraction = 0.15; fraction < 0.85; fraction += 0.1)
        fractions.push_back(fraction);
    fractions.push_back(0.85);
    return firstBlendReaching(foreground, contrastTarget(background, 1), background, standsOut,
                              fractions);
}

// The strongest channel picks a third of the colour wheel and the other two give the offset within
// it. For (1, 0, 0.5) red leads, so the hue is -0.5 / 6, which wraps to about 0.917. Greys keep
// hue 0, and black gets saturation 0 instead of a division by zero.
Hsv hsvFromRgb(double red, double green, double blue)
{
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double delta = max - min;
    double hue = 0;
    if (delta > 0) {
        if (max == red)
            hue = (green - blue) / delta;
        else if (max == green)
            hue = (blue - red) / delta + 2;
        else
            hue = (red - green) / delta + 4;
        hue /= 6;
        if (hue < 0)
            hue += 1;
    }
    return {hue, max == 0 ? 0 : delta / max, max};
}

Rgb rgbFromHsv(double hue, double saturation, double value)
{
    // The finite test comes first because std::clamp lets a NaN through, and converting that to
    // int below would be undefined. Infinity becomes 0 too, not 1.
    const auto unit = [](double x) {
        return std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0;
    };
    hue = unit(hue);
    saturation = unit(saturation);
    value = unit(value);
    const double h6 = hue >= 1 ? 6 : hue * 6;
    int sector = int(h6);
    const double f = h6 - sector;
    // Wraps hue 1 from sector 6 to sector 0, the same red as hue 0. It must follow the computation
    // of f, which needs the unwrapped sector.
    sector %= 6;
    const double p = (1 - saturation) * value;
    const double q = (1 - f * saturation) * value;
    const double t = (1 - (1 - f) * saturation) * value;
    // One row per sixth of the wheel. Hue 0.25 at full saturation and value gives h6 = 1.5, so
    // sector 1 with q = 0.5 and p = 0: the colour (0.5, 1, 0).
    const Rgb sectors[6] = {{value, t, p}, {q, value, p}, {p, value, t},
                            {p, q, value}, {t, p, value}, {value, p, q}};
    return sectors[sector];
}

QString hexFromHsv(double hue, double saturation, double value)
{
    return rgbFromHsv(hue, saturation, value).hex();
}

} // namespace ColorMath
