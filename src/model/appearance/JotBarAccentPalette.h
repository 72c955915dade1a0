#pragma once

#include "model/values/Rgb.h"

#include <optional>

class QString;

// The thirteen colours the jot bar, its dropdowns and pickers and the reminder views elsewhere
// are drawn in, from up to three note colours: surfaces tinted by the top and bottom colours, an
// accent of the note's hue darkened (light) or brightened (dark) until it reaches a WCAG ratio
// of 4.6 (6.5 with increase contrast) on the middle of the background, and an identity colour,
// a vivid shade of the hue that stands a little apart from it. Reduce transparency makes the
// surfaces opaque. A hex that does not parse counts as absent; with none at all the colours come
// from a soft pink.
struct JotBarAccentPalette
{
    Rgb backgroundTop;
    Rgb backgroundBottom;
    Rgb border;
    Rgb hintTop;
    Rgb hintBottom;
    Rgb hintBorder;
    Rgb accent;
    Rgb accentText;
    Rgb accentSoftFill;
    Rgb accentStroke;
    Rgb accentHoverFill;
    Rgb accentSelectedFill;
    Rgb identity;

    bool operator==(const JotBarAccentPalette &) const = default;

    // Hex strings as typed: surrounding white space and one leading "#" are allowed.
    JotBarAccentPalette(const std::optional<QString> &accentHex,
                        const std::optional<QString> &topHex,
                        const std::optional<QString> &bottomHex, bool isDark, bool increaseContrast,
                        bool reduceTransparency);
};
