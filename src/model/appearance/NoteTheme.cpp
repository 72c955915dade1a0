/*
 * Derives a note's surfaces, border and text from one custom colour by shifting its HSV value and
 * saturation. Text comes last because its contrast is measured against the finished surfaces.
 */
#include "model/appearance/NoteTheme.h"

#include "model/appearance/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace {

double smoothstep(double x)
{
    // NaN is treated as 1, since clamp would pass it through.
    const double c = std::isnan(x) ? 1.0 : std::clamp(x, 0.0, 1.0);
    return c * c * (3 - 2 * c);
}

double clampTo(double x, double lo, double hi)
{
    return x < lo ? lo : std::min(x, hi);
}

// The leading hex digits as one number, as a lenient scanner reads them: "12G456" is 0x12.
quint32 leadingHexValue(QStringView digits)
{
    quint32 value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        const int digit = u >= '0' && u <= '9'   ? u - '0'
                          : u >= 'a' && u <= 'f' ? u - 'a' + 10
                          : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                                 : -1;
        if (digit < 0)
            break;
        value = value * 16 + quint32(digit);
    }
    return value;
}

} // namespace

NoteTheme NoteTheme::fromCustomHex(QStringView hex)
{
    using namespace ColorMath;
    QString digits = hex.toString();
    digits.remove(u'#');
    double red = 0, green = 0, blue = 0;
    if (digits.size() == 6) {
        // Six characters need not all be digits: "12G456" gives 0x12, which lands in blue alone.
        const quint32 value = leadingHexValue(digits);
        red = ((value >> 16) & 0xFF) / 255.0;
        green = ((value >> 8) & 0xFF) / 255.0;
        blue = (value & 0xFF) / 255.0;
    }
    const Hsv hsv = hsvFromRgb(red, green, blue);
    const double h = hsv.hue;
    const double v = hsv.value;
    // The floor gives even a grey a faint tint.
    const double s = std::max(0.55 * hsv.saturation, 0.1);
    // The weight is 0 up to a value of 0.18 and 1 from 0.42, so very dark colours keep their own
    // value on all surfaces. At v = 0.30 it is 0.5, giving a top of 0.32, a bottom of 0.285 and a
    // header of 0.35.
    const double w = smoothstep((v - 0.18) / 0.24);

    const double topValue = v + (clampTo(v + 0.04, 0.12, 0.99) - v) * w;
    const double bottomValue = v + (clampTo(v - 0.03, 0.07, 0.97) - v) * w;
    const double headerValue = v + (clampTo(v + 0.10, 0.18, 0.99) - v) * w;
    // Not weighted, so black paper still gets a border of value 0.18.
    const double borderValue = clampTo(v + 0.10, 0.18, 0.99);

    // The legacy text switches from light to dark as the top crosses 0.58...0.61.
    const double w2 = smoothstep((topValue - 0.58) / (0.61 - 0.58));
    const double legacyValue = 0.95 + (0.3 - 0.95) * w2;
    const double legacySaturation = 0.3 * s + (std::max(1.3 * s, 0.55) - 0.3 * s) * w2;

    NoteTheme theme;
    theme.topHex = hexFromHsv(h, s + (0.85 * s - s) * w, topValue);
    theme.bottomHex = hexFromHsv(h, s, bottomValue);
    theme.headerHex = hexFromHsv(h, s + (1.1 * s - s) * w, headerValue);
    theme.borderHex = hexFromHsv(h, 1.1 * s, borderValue);
    theme.legacyTextHex = hexFromHsv(h, legacySaturation, legacyValue);

    // Read back from the written hexes, so contrast is checked on the rounded colours.
    const QList<Rgb> surfaces = {colorFromHex(theme.topHex), colorFromHex(theme.bottomHex),
                                 colorFromHex(theme.headerHex)};
    theme.textHex = adjustedForContrast(colorFromHex(hex), surfaces, 4.5).hex();
    return theme;
}
