/*
 * Derives three colours in a fixed order: the fill from the paper's two colours, the ink from the
 * note's text against that fill, and the accent from fill and ink. Ink and accent are each nudged
 * in a bounded loop until their contrast with the fill suffices or the steps run out. One
 * light-or-dark verdict on the paper steers both fill and ink. The cache puts a table in front of
 * that work, so a repeated paper is not derived again while its entry lasts.
 */
#include "model/fan/FanQuickJotPalette.h"

#include "model/appearance/ColorMath.h"

#include <QtGui/QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Below this saturation a colour counts as grey and has no hue worth keeping.
constexpr double quickJotGreySaturation = 0.06;
// Weighted hues that cancel out below this length leave the stronger one.
constexpr double quickJotHueCancelLength = 0.08;
constexpr double quickJotLightPaperLuminance = 0.4;
constexpr double quickJotInkContrast = 4.5;
constexpr int quickJotInkSteps = 48;
constexpr double quickJotAccentContrast = 2.4;
constexpr int quickJotAccentSteps = 24;

double quickJotBackgroundHue(const ColorMath::Hsv &top, const ColorMath::Hsv &bottom)
{
    if (std::max(top.saturation, bottom.saturation) < quickJotGreySaturation)
        return 0;
    // Squaring lets the stronger colour dominate: saturations of 0.6 and 0.3 weigh 4 to 1.
    const double w1 = top.saturation * top.saturation;
    const double w2 = bottom.saturation * bottom.saturation;
    const double turn = 2 * std::numbers::pi;
    // Hue is a circle, so the mean is taken on vectors: 0.95 and 0.05 at equal weight meet near 0,
    // where a plain average would give 0.5.
    const double x = w1 * std::cos(turn * top.hue) + w2 * std::cos(turn * bottom.hue);
    const double y = w1 * std::sin(turn * top.hue) + w2 * std::sin(turn * bottom.hue);
    // Pale papers end here too: two saturations of 0.15 sum to a length of at most 0.045, and the
    // top hue wins the tie.
    if (std::hypot(x, y) < quickJotHueCancelLength)
        return top.saturation >= bottom.saturation ? top.hue : bottom.hue;
    const double hue = std::atan2(y, x) / turn;
    return hue < 0 ? hue + 1 : hue;
}

Rgb quickJotBackground(const ColorMath::Hsv &top, const ColorMath::Hsv &bottom, bool noteIsLight)
{
    const double sMax = std::max(top.saturation, bottom.saturation);
    double saturation = 0;
    // On a light paper a saturation of 0.1 is raised to 0.34; on a dark one 0.5 is halved to 0.25.
    if (sMax >= quickJotGreySaturation)
        saturation = noteIsLight ? std::clamp(sMax, 0.34, 0.9) : std::min(sMax * 0.5, 0.34);
    return ColorMath::rgbFromHsv(quickJotBackgroundHue(top, bottom), saturation,
                                 noteIsLight ? 0.24 : 0.93);
}

Rgb quickJotInk(const Rgb &text, const Rgb &bg, bool noteIsLight)
{
    const ColorMath::Hsv hsb = ColorMath::hsvFromRgb(text.red, text.green, text.blue);
    double saturation =
        hsb.saturation < quickJotGreySaturation ? 0 : std::clamp(hsb.saturation, 0.25, 0.6);
    // The ink starts at the far end from the fill, bright on the dark fill of a light paper and
    // dark on the pale one.
    double brightness = noteIsLight ? 0.96 : 0.26;
    Rgb ink = ColorMath::rgbFromHsv(hsb.hue, saturation, brightness);
    // The steps are enough to run through brightness and saturation, so the loop stops at white or
    // black even if the ratio is never reached.
    for (int step = 0; step < quickJotInkSteps && Rgb::contrastRatio(ink, bg) < quickJotInkContrast;
         ++step) {
        if (noteIsLight) {
            brightness = std::min(brightness + 0.03, 1.0);
        } else {
            brightness -= 0.03;
            if (brightness <= 0)
                brightness = 0;
        }
        // At the end of the brightness scale only less colour can help.
        if (brightness <= 0 || brightness >= 1) {
            saturation -= 0.06;
            if (saturation <= 0)
                saturation = 0;
        }
        ink = ColorMath::rgbFromHsv(hsb.hue, saturation, brightness);
    }
    return ink;
}

Rgb quickJotAccent(const Rgb &bg, const Rgb &ink)
{
    // Each further mix covers 30% of what is left to the ink: the ink's share goes from 0.45 to
    // 0.615 to about 0.73, and never passes it.
    Rgb accent = FanQuickJotPalette::mix(bg, ink, 0.45);
    for (int step = 0;
         step < quickJotAccentSteps && Rgb::contrastRatio(accent, bg) < quickJotAccentContrast;
         ++step)
        accent = FanQuickJotPalette::mix(accent, ink, 0.3);
    return accent;
}

} // namespace

Rgb FanQuickJotPalette::mix(const Rgb &a, const Rgb &b, double t)
{
    return ColorMath::blend(a, b, t).withAlpha(1);
}

QColor FanQuickJotPalette::faded(const Rgb &color, double opacity)
{
    return color.withAlpha(color.alpha * opacity).toQColor();
}

FanQuickJotPalette FanQuickJotPalette::derived(QStringView topHex, QStringView bottomHex,
                                               QStringView textHex)
{
    const Rgb top = ColorMath::colorFromHex(topHex);
    const Rgb bottom = ColorMath::colorFromHex(bottomHex);
    const bool noteIsLight =
        mix(top, bottom, 0.5).relativeLuminance() > quickJotLightPaperLuminance;
    const Rgb bg = quickJotBackground(ColorMath::hsvFromRgb(top.red, top.green, top.blue),
                                      ColorMath::hsvFromRgb(bottom.red, bottom.green, bottom.blue),
                                      noteIsLight);
    const Rgb ink = quickJotInk(ColorMath::colorFromHex(textHex), bg, noteIsLight);
    return {bg, ink, quickJotAccent(bg, ink), noteIsLight};
}

namespace {

QString quickJotPaletteKey(const QString &topHex, const QString &bottomHex, const QString &textHex)
{
    // The strings are joined as given, so the same colour spelled in another case takes its own
    // entry.
    return topHex + u'|' + bottomHex + u'|' + textHex;
}

} // namespace

FanQuickJotPaletteCache &FanQuickJotPaletteCache::shared()
{
    static FanQuickJotPaletteCache cache;
    return cache;
}

FanQuickJotPalette FanQuickJotPaletteCache::palette(const QString &topHex, const QString &bottomHex,
                                                    const QString &textHex)
{
    const QString key = quickJotPaletteKey(topHex, bottomHex, textHex);
    if (const auto found = m_entries.constFind(key); found != m_entries.cend())
        return *found;
    const FanQuickJotPalette palette = FanQuickJotPalette::derived(topHex, bottomHex, textHex);
    if (m_entries.size() >= entryLimit)
        m_entries.clear();
    m_entries.insert(key, palette);
    // Returned by value, so a box's palette outlives the emptying of the table.
    return palette;
}

bool FanQuickJotPaletteCache::contains(const QString &topHex, const QString &bottomHex,
                                       const QString &textHex) const
{
    return m_entries.contains(quickJotPaletteKey(topHex, bottomHex, textHex));
}
