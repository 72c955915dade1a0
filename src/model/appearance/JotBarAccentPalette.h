#pragma once

#include "model/values/Rgb.h"

#include <optional>

class QString;

// The colours the jot bar and its reminder dropdowns are drawn in, from a note's paper: a
// surface tinted by the top and bottom colours, an accent of the note's hue that keeps a
// readable contrast on it, and the fills of hovered and selected rows. Increase contrast asks
// for a stronger accent and border; reduce transparency makes the surface opaque. Colours that
// don't parse fall back to a neutral paper.
struct JotBarAccentPalette
{
    Rgb backgroundTop;
    Rgb backgroundBottom;
    Rgb border;
    Rgb accent;
    Rgb text;
    Rgb accentHoverFill;
    Rgb accentSelectedFill;
    bool isDark = false;

    bool operator==(const JotBarAccentPalette &) const = default;

    JotBarAccentPalette(const std::optional<QString> &accentHex,
                        const std::optional<QString> &topHex,
                        const std::optional<QString> &bottomHex, bool isDark, bool increaseContrast,
                        bool reduceTransparency);
};
