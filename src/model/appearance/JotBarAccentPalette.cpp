#include "model/appearance/JotBarAccentPalette.h"

#include <QtCore/QString>
#include <algorithm>

namespace {

Rgb parsed(const std::optional<QString> &hex, Rgb fallback)
{
    if (!hex)
        return fallback;
    QString digits = hex->trimmed();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    return Rgb::fromHex(digits).value_or(fallback);
}

Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
            a.blue + (b.blue - a.blue) * t, 1};
}

} // namespace

JotBarAccentPalette::JotBarAccentPalette(const std::optional<QString> &accentHex,
                                         const std::optional<QString> &topHex,
                                         const std::optional<QString> &bottomHex, bool dark,
                                         bool increaseContrast, bool reduceTransparency)
    : isDark(dark)
{
    const Rgb white{1, 1, 1, 1};
    const Rgb black{0, 0, 0, 1};
    const Rgb neutral = dark ? Rgb::fromBytes(44, 44, 46) : Rgb::fromBytes(246, 246, 246);
    const Rgb top = parsed(topHex, neutral);
    const Rgb bottom = parsed(bottomHex, top);
    const Rgb hue = parsed(accentHex, top);
    const Rgb ground = dark ? Rgb::fromBytes(30, 30, 32) : white;
    const double opacity = reduceTransparency ? 1.0 : 0.96;
    backgroundTop = mix(ground, top, dark ? 0.35 : 0.55).withAlpha(opacity);
    backgroundBottom = mix(ground, bottom, dark ? 0.35 : 0.55).withAlpha(opacity);

    // The accent walks from the note's hue toward black (white when dark) until it reads.
    const double wanted = increaseContrast ? 4.5 : 3.0;
    const Rgb toward = dark ? white : black;
    accent = hue;
    for (int step = 1; step <= 20 && Rgb::contrastRatio(accent, backgroundTop) < wanted; ++step)
        accent = mix(hue, toward, step / 20.0);

    text = dark ? Rgb::fromBytes(242, 242, 247) : Rgb::fromBytes(28, 28, 30);
    border = accent.withAlpha(increaseContrast ? 0.8 : 0.35);
    accentHoverFill = (dark ? white : black).withAlpha(0.07);
    accentSelectedFill = accent.withAlpha(increaseContrast ? 0.3 : 0.18);
}
