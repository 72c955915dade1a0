/*
 * Turns up to three note hexes into the whole set of bar colours in one pass of the constructor.
 * Missing hexes are first filled from one another, then the tints are mixed into a light or dark
 * base to give the two surfaces. The point halfway between the surfaces is what the accent and the
 * identity shade are tested against, so the surfaces have to be settled before either search runs.
 * The remaining colours are mixes or translucent copies of those results, and the helpers keep no
 * state between calls.
 */
#include "model/appearance/JotBarAccentPalette.h"

#include "model/appearance/ColorMath.h"

#include <QtCore/QString>
#include <algorithm>

namespace {

constexpr Rgb jotFallbackColor{0.906, 0.612, 0.694};
constexpr int jotMaximumAccentAdjustments = 48;
constexpr int jotMaximumIdentityAdjustments = 12;

std::optional<Rgb> jotColorOfHex(const std::optional<QString> &hex)
{
    if (!hex)
        return std::nullopt;
    // Trimming comes before the test for "#", so " #E89CB1 " is read as E89CB1. Only one "#" is
    // dropped. The view points into the caller's string and copies nothing.
    QStringView digits = QStringView(*hex).trimmed();
    if (digits.startsWith(u'#'))
        digits = digits.sliced(1);
    return Rgb::fromHex(digits);
}

ColorMath::Hsv jotHsbOf(const Rgb &color)
{
    return ColorMath::hsvFromRgb(color.red, color.green, color.blue);
}

Rgb jotGrey(double white)
{
    return {white, white, white, 1};
}

Rgb jotMix(const Rgb &a, const Rgb &b, double t)
{
    // Holding t to 0...1 keeps each channel between those of a and b. The result is opaque
    // whatever alpha the inputs had, so callers add the alpha last.
    t = std::clamp(t, 0.0, 1.0);
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
            a.blue + (b.blue - a.blue) * t, 1};
}

// The colour's hue at a set brightness, its saturation held to at most 0.5 so tints stay soft.
Rgb jotTint(const Rgb &color, double brightness)
{
    const ColorMath::Hsv hsb = jotHsbOf(color);
    return ColorMath::rgbFromHsv(hsb.hue, std::min(hsb.saturation, 0.5), brightness);
}

// What differs between the light and the dark look. jotAppearanceFor fills it by position, and
// with five doubles in a row a changed field order would still compile but swap their meanings.
struct JotAppearance
{
    Rgb baseTop;
    Rgb baseBottom;
    double tintBrightness;
    double backgroundTint;
    double hintTint;
    double backgroundOpacity;
    double accentStartBrightness;
};

JotAppearance jotAppearanceFor(bool dark)
{
    if (dark)
        return {jotGrey(0.175), jotGrey(0.14), 0.45, 0.2, 0.13, 0.94, 0.92};
    return {jotGrey(0.995), jotGrey(0.962), 0.88, 0.15, 0.1, 0.97, 0.3};
}

// Light accents darken and dark ones brighten until they read on the background; once the
// brightness has nowhere left to go the saturation gives way, so the last resort is grey.
Rgb jotSearchedAccent(double hue, double saturation, double brightness, const Rgb &background,
                   double required, bool dark)
{
    Rgb candidate = ColorMath::rgbFromHsv(hue, saturation, brightness);
    // The constructor's inputs end well within the limit. In light mode brightness takes 9 steps
    // from 0.3 to about 0.03, then a saturation of 0.62 takes 11 to reach 0; in dark mode 0.92
    // reaches 1 in 3 steps, followed by the same 11.
    for (int adjustments = 0; adjustments < jotMaximumAccentAdjustments; ++adjustments) {
        if (Rgb::contrastRatio(candidate, background) >= required)
            break;
        // The bounds sit slightly inside 0 and 1, so a rounding remainder does not cost an extra
        // step before saturation starts to fall.
        if (dark ? brightness < 0.995 : brightness > 0.035)
            brightness = dark ? std::min(brightness + 0.03, 1.0) : std::max(brightness - 0.03, 0.0);
        else if (saturation > 0)
            saturation = std::max(saturation - 0.06, 0.0);
        else
            break;
        candidate = ColorMath::rgbFromHsv(hue, saturation, brightness);
    }
    return candidate;
}

struct JotIdentity
{
    Rgb color;
    ColorMath::Hsv hsb;
};

// A vivid shade of the note's own colour, moved only as far as needed to stand apart from the
// background.
JotIdentity jotIdentityOf(const Rgb &color, const Rgb &background, bool dark)
{
    const ColorMath::Hsv own = jotHsbOf(color);
    double brightness = dark ? std::clamp(own.value, 0.58, 0.86) : std::clamp(own.value, 0.45, 0.72);
    // Pale colours are lifted to 0.5, so 0.2 becomes 0.5 while 0.7 stays. Below 0.08 the colour
    // counts as grey and is left alone, since lifting it would bring out a hue nobody can see in
    // it.
    const double saturation =
        own.saturation >= 0.08 && own.saturation < 0.5 ? 0.5 : own.saturation;
    Rgb shade = ColorMath::rgbFromHsv(own.hue, saturation, brightness);
    // Only brightness moves here, by at most 12 steps of 0.04, so 1.7 is a goal and not a
    // guarantee: the loop can end at the 0.1 or 0.95 bound with less contrast.
    for (int adjustments = 0; adjustments < jotMaximumIdentityAdjustments
                              && Rgb::contrastRatio(shade, background) < 1.7;
         ++adjustments) {
        brightness = std::clamp(brightness + (dark ? 0.04 : -0.04), 0.1, 0.95);
        shade = ColorMath::rgbFromHsv(own.hue, saturation, brightness);
    }
    // The HSV values are those the final shade was made from, so the constructor can derive the
    // accent text from them without converting back.
    return {shade, {own.hue, saturation, brightness}};
}

} // namespace

JotBarAccentPalette::JotBarAccentPalette(const std::optional<QString> &accentHex,
                                         const std::optional<QString> &topHex,
                                         const std::optional<QString> &bottomHex, bool dark,
                                         bool increaseContrast, bool reduceTransparency)
{
    const JotAppearance look = jotAppearanceFor(dark);
    const std::optional<Rgb> top = jotColorOfHex(topHex);
    // The accent falls back to the top colour and then to the pink, but not to the bottom colour.
    // With only a bottom hex given, the accent and the top are pink and the bottom keeps its own
    // colour.
    const Rgb c1 = jotColorOfHex(accentHex).value_or(top.value_or(jotFallbackColor));
    const Rgb c2 = top.value_or(c1);
    const Rgb c3 = jotColorOfHex(bottomHex).value_or(c2);

    const Rgb tintTop = jotTint(c2, look.tintBrightness);
    const Rgb tintBottom = jotTint(c3, look.tintBrightness);
    const Rgb surfaceTop = jotMix(look.baseTop, tintTop, look.backgroundTint);
    // The bottom takes slightly more tint than the top, 0.17 against 0.15 in light mode.
    const Rgb surfaceBottom = jotMix(look.baseBottom, tintBottom, look.backgroundTint + 0.02);
    const Rgb middle = jotMix(surfaceTop, surfaceBottom, 0.5);
    const double opacity = reduceTransparency ? 1.0 : look.backgroundOpacity;

    const ColorMath::Hsv own = jotHsbOf(c1);
    // Near-greys get a grey accent; other colours are held to a middle range, so 0.1 becomes 0.3
    // and 0.9 becomes 0.62.
    const double accentSaturation = own.saturation < 0.08 ? 0 : std::clamp(own.saturation, 0.3, 0.62);
    const Rgb accentColor =
        jotSearchedAccent(own.hue, accentSaturation, look.accentStartBrightness, middle,
                       increaseContrast ? 6.5 : 4.6, dark);
    const JotIdentity shade = jotIdentityOf(c1, middle, dark);

    const Rgb outline = jotMix(dark ? jotGrey(1) : jotGrey(0), accentColor, 0.3)
                            .withAlpha((dark ? 0.14 : 0.11) + (increaseContrast ? 0.1 : 0));

    backgroundTop = surfaceTop.withAlpha(opacity);
    backgroundBottom = surfaceBottom.withAlpha(opacity);
    border = outline;
    hintTop = jotMix(look.baseTop, tintTop, look.hintTint).withAlpha(opacity);
    hintBottom = jotMix(look.baseBottom, tintBottom, look.hintTint + 0.02).withAlpha(opacity);
    // The hint rim scales the finished outline alpha, so it also follows increase contrast: in
    // light mode 0.11 gives 0.077 and 0.21 gives 0.147.
    hintBorder = outline.withAlpha(outline.alpha * 0.7);
    accent = accentColor;
    // Chosen by the luminance of the identity shade, not of the accent: black on a light shade,
    // otherwise a near-white with a trace of the shade's hue.
    accentText = shade.color.relativeLuminance() > 0.5
                     ? jotGrey(0).withAlpha(0.85)
                     : ColorMath::rgbFromHsv(shade.hsb.hue, std::min(shade.hsb.saturation, 0.16),
                                             0.97);
    accentSoftFill = shade.color.withAlpha(dark ? 0.24 : 0.16);
    accentStroke = accentColor.withAlpha(dark ? 0.42 : 0.34);
    accentHoverFill = (dark ? jotGrey(1) : jotGrey(0)).withAlpha(0.07);
    accentSelectedFill = accentColor.withAlpha(dark ? 0.16 : 0.1);
    identity = shade.color;
}
