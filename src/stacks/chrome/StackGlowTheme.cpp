/*
 * Maps a note's colour to the one its glow is drawn in, through AccentColor for the dark look and
 * through clamped HSV for the light one.
 */
#include "stacks/chrome/StackGlowTheme.h"

#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <algorithm>

Rgb StackGlowTheme::glowColor(const Rgb &color) const
{
    if (isDark)
        return AccentColor::adjusted(color, true);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    // A pale colour with saturation 0.20 and value 0.95 comes out at 0.62 and 0.78.
    return ColorMath::rgbFromHsv(hsv.hue, std::clamp(hsv.saturation, 0.62, 0.86),
                                 std::clamp(hsv.value, 0.68, 0.78));
}

QColor StackGlowTheme::glowColor(const QColor &color) const
{
    return glowColor(Rgb::fromQColor(color)).toQColor();
}

QColor StackGlowTheme::defaultColor()
{
    return QGuiApplication::palette().color(QPalette::Highlight);
}
