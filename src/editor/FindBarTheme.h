#pragma once

#include "model/values/Rgb.h"

// The colours of the note's find bar, taken from the note's text and paper instead of the
// desktop's look. Opaque inputs are expected; every fill carries its own alpha.
struct FindBarTheme
{
    static constexpr double fieldCornerRadius = 13;
    static constexpr double fieldBorderWidth = 1;
    static constexpr double buttonCornerRadius = 10;
    static constexpr double buttonFontSize = 13;

    // The paper's luminance is below 0.5.
    bool dark = false;
    Rgb barFill;
    Rgb fieldFill;
    Rgb fieldBorder;
    // The search text: black on the near-white field of dark paper, else the desktop's text.
    Rgb fieldText;
    Rgb buttonFill;
    // Titles of the bar's own buttons ("Done", "Replace" and untitled ones) and the tint.
    Rgb accent;
    // Labels that cannot be edited.
    Rgb labelText;

    bool operator==(const FindBarTheme &) const = default;

    static FindBarTheme make(const Rgb &text, const Rgb &paper, const Rgb &systemText);
};
