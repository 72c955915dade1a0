#pragma once

#include "model/values/Rgb.h"

// The light or dark look of the stack chrome drawn over note colours (the stack bar and its
// buttons, the stack and note bubbles, the fan bubble, the Spring's reveal pill). Which one
// applies is the owner's choice; views keep it and compare it to know when to recolour.
struct StackBarTheme
{
    bool isDark = false;

    bool operator==(const StackBarTheme &) const = default;

    // The accent a note colour becomes when it tints the chrome. Dark: kept bright enough for a
    // dark background (AccentColor::adjusted). Light: the colour's hue with saturation held to
    // 0.58...0.82 and brightness to 0.62...0.72. Opaque.
    Rgb accentColor(const Rgb &color) const;
};
