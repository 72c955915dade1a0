/*
 * Computes the widths and colours of tinted menu rows and prepares their text. A row's natural
 * width builds on labelX, and itemWidth then widens it to the common width if there is one; the
 * fills and the foreground all start from the same tint.
 */
#include "model/popover/PopoverMenuMetrics.h"

#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"

#include <QtCore/QString>
#include <algorithm>
#include <cmath>

namespace PopoverMenuMetrics {

namespace {

constexpr double pressedDarkening = 0.14;
constexpr double hoverAlpha = 0.92;
constexpr double lightTintLuminance = 0.55;

} // namespace

double labelX(bool hasImage)
{
    return hasImage ? labelXWithImage : sideInset;
}

double naturalWidth(double labelWidth, bool hasImage)
{
    // A label 50.3 wide with an image needs 51 + 4 + 36 + 14 = 105 points.
    return std::ceil(labelWidth) + labelSlack + labelX(hasImage) + sideInset;
}

double itemWidth(double naturalWidth, std::optional<double> explicitWidth)
{
    return std::max(naturalWidth, explicitWidth.value_or(0));
}

Rgb pressedFill(const Rgb &tint)
{
    // The black takes the tint's alpha, so both ends of the blend are equally opaque.
    return ColorMath::blend(tint, Rgb{0, 0, 0, tint.alpha}, pressedDarkening);
}

Rgb hoverFill(const Rgb &tint)
{
    return tint.withAlpha(hoverAlpha);
}

Rgb contrastingForeground(const Rgb &tint)
{
    return AccentColor::contrastingText(tint, lightTintLuminance);
}

Rgb menuTint(QStringView accentHex)
{
    QString digits = accentHex.toString();
    digits.remove(QLatin1Char('#'));
    // The digits are checked only after each "#" is gone, so one in the middle of the text does
    // not make it unreadable.
    return Rgb::fromHex(digits).value_or(Rgb{0.5, 0.5, 0.5, 1});
}

QString escapedMenuText(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

} // namespace PopoverMenuMetrics
