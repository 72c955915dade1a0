#pragma once

#include "model/values/Rgb.h"

// Colour rules shared by views that put an accent or text on a surface of their own.
namespace AccentColor {

// The accent kept readable on a dark or light surface: brightness at least 0.7 on dark, at most
// 0.52 on light; saturation raised to at least 0.45 unless the colour is a grey (below 0.08).
// Opaque.
Rgb adjusted(const Rgb &accent, bool darkSurface);
// Perceived luminance (0.299, 0.587, 0.114) below one half.
bool isPerceivedDark(const Rgb &color);
// Black at 0.85 on light colours, white at 0.96 on the others: light means a component
// luminance (0.2126, 0.7152, 0.0722, not linearised) above `lightAbove`.
Rgb contrastingText(const Rgb &background, double lightAbove = 0.6);

} // namespace AccentColor
