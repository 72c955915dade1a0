/*
 * Turns opacities and text sizes into the bounded values the panels show and store, and parses a
 * typed size. Non-finite numbers get a fixed fallback, or no result when typed.
 */
#include "model/popover/FormatPanelValues.h"

#include <QtCore/QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace FormatPanelValues {

double committedOpacity(double value)
{
    // std::clamp passes NaN through unchanged, so the finite test has to come first; negative
    // infinity also gives 1, not the lower bound.
    return std::isfinite(value) ? std::clamp(value, lowestOpacity, 1.0) : 1.0;
}

int percent(double fraction)
{
    if (!std::isfinite(fraction))
        return 100;
    return int(std::round(std::clamp(fraction, 0.0, 1.0) * 100));
}

int wholePointSize(double points)
{
    if (!std::isfinite(points))
        return int(fallbackTextSize);
    return int(std::round(std::clamp(points, lowestTextSize, highestTextSize)));
}

std::optional<int> selectionSize(QStringView input)
{
    // from_chars reads the C locale's form only and skips no white space.
    const QByteArray text = input.toLatin1();
    double value = 0;
    const char *end = text.constData() + text.size();
    const auto [stop, error] = std::from_chars(text.constData(), end, value);
    // Parsing must reach the end of the text: "12pt" and "12 " are refused, as is an empty field,
    // while "12.5" gives 13 and "100" gives 50.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return int(std::round(std::clamp(value, lowestTextSize, highestTextSize)));
}

} // namespace FormatPanelValues
