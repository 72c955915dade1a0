#pragma once

#include "model/values/Rgb.h"

#include <optional>

// The card colours of an object embedded in a note, derived from the object's tint and the
// note's paper: a background a shade off the paper, its footer, border, divider, shadow,
// highlight and muted text.
struct EmbeddedObjectSurface
{
    Rgb background;
    Rgb border;
    Rgb divider;
    Rgb footerBackground;
    Rgb shadowColor;
    double shadowOpacity = 0;
    Rgb innerHighlight;
    Rgb mutedText;

    bool operator==(const EmbeddedObjectSurface &) const = default;

    // No paper counts as white.
    static EmbeddedObjectSurface forTint(const Rgb &tint, const std::optional<Rgb> &paper);
};

// `from` blended toward `to` by the fraction, clamped to 0...1 (a fraction that is not a
// number counts as 0).
Rgb blendColor(const Rgb &from, const Rgb &to, double fraction);
