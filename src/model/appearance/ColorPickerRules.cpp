/*
 * Turns the picker's text and slider values into colours, steps and whole numbers. Hex input is
 * first trimmed and stripped of "#", so the digit checks see only what remains.
 */
#include "model/appearance/ColorPickerRules.h"

#include "model/appearance/HueStops.h"
#include "model/values/HexColorText.h"
#include "model/values/Rgb.h"

#include <algorithm>
#include <cmath>

namespace ColorPickerRules {

QString comparableHex(QStringView text)
{
    return text.trimmed().toString().remove(QLatin1Char('#')).toUpper();
}

std::optional<ColorMath::Hsv> hsvFromHex(QStringView text)
{
    const QString digits = text.trimmed().toString().remove(QLatin1Char('#'));
    const std::optional<Rgb> rgb = Rgb::fromHex(digits);
    if (!rgb)
        return std::nullopt;
    return ColorMath::hsvFromRgb(rgb->red, rgb->green, rgb->blue);
}

std::optional<QString> committedEntry(QStringView draft)
{
    QString entry = comparableHex(draft);
    // Short form: "#f0a" arrives here as "F0A" and becomes "FF00AA".
    if (entry.size() == 3 && !containsNonHexDigit(entry)) {
        QString doubled;
        for (const QChar c : std::as_const(entry))
            doubled += QString(2, c);
        entry = doubled;
    }
    if (entry.size() != 6 || containsNonHexDigit(entry))
        return std::nullopt;
    return entry;
}

double stepped(double value, Step step)
{
    // A NaN has to be replaced before the sum, since std::clamp would hand it back.
    const double from = std::isnan(value) ? 0 : value;
    switch (step) {
    case Step::Increment:
        return std::clamp(from + 0.01, 0.0, 1.0);
    case Step::Decrement:
        return std::clamp(from - 0.01, 0.0, 1.0);
    }
    return value;
}

int wholePercent(double value)
{
    return int(std::lround(value * 100));
}

int wholeDegrees(double hue)
{
    return int(std::lround(hue * 360));
}

QList<double> hueStops()
{
    // Seven stops: six times 1.0 / 6 rounds to exactly 1, so hueSequence includes the end, and the
    // strip starts and finishes on red.
    return hueSequence(0, 1, 1.0 / 6);
}

} // namespace ColorPickerRules
