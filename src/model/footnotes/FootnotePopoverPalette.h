#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

struct NoteRecord;

// The ten colours the footnote balloon draws with, derived from its note's paper (the accent),
// its text colour and an intensity that fades every text-derived colour. The surfaces take the
// accent's hue and saturation and stay opaque.
struct FootnotePopoverPalette
{
    Rgb surfaceTopColor;
    Rgb surfaceBottomColor;
    Rgb surfaceStrokeColor;
    Rgb editorFocusFill;
    Rgb glyphTint;
    Rgb headerTint;
    Rgb bodyTint;
    Rgb dividerTint;
    Rgb bodyNSColor;
    Rgb placeholderNSColor;

    bool operator==(const FootnotePopoverPalette &) const = default;

    // No text colour: the accent stands in for it.
    static FootnotePopoverPalette derive(const Rgb &accent, const std::optional<Rgb> &text,
                                         double intensity);
    // Until the balloon knows its note: a warm yellow.
    static FootnotePopoverPalette defaultPalette();

    // The note's colours as hex text: its custom paper's theme, the dark paper in dark mode,
    // else the sticky colour's own.
    static QString accentHex(const NoteRecord &record, bool darkMode);
    static QString textHex(const NoteRecord &record, bool darkMode);
};

// How strongly the balloon shows: the window's opacity and the palette's intensity. Both are
// clamped to 0.1...1 (NaN and infinities give 1), so a see-through note never gets an invisible
// balloon that still takes the keyboard.
struct FootnoteBalloonStrength
{
    double opacity = 1;
    double intensity = 1;

    bool operator==(const FootnoteBalloonStrength &) const = default;

    // A note piled in a stack, or none at all, shows at full strength.
    static FootnoteBalloonStrength of(const NoteRecord *record, bool piledInStack);
    static double clamped(double value);
};
