#pragma once

#include "model/values/Rgb.h"

class QColor;

// The light or dark look of the drop glow and the landing outline. A new panel starts dark;
// the drop code sets it from the application's appearance.
struct StackGlowTheme
{
    bool isDark = true;

    bool operator==(const StackGlowTheme &) const = default;

    // The colour a note colour glows in. Dark: kept bright enough for a dark background
    // (AccentColor::adjusted). Light: the colour's hue with saturation held to 0.62...0.86 and
    // brightness to 0.68...0.78. Opaque.
    Rgb glowColor(const Rgb &color) const;
    QColor glowColor(const QColor &color) const;
    // The base colour of a panel nobody has coloured yet: the desktop's selection accent.
    static QColor defaultColor();
};
