#pragma once

#include "model/values/Rgb.h"

// The press and hover feedback of the bar's round and capsule buttons, as numbers: how much
// brighter or darker the fill and the whole button are drawn, and how far the button shrinks.
// Feedback amounts run from 0 (at rest) to 1 (fully pressed, fully hovered), so an eased
// change moves the look smoothly.
namespace FanButtonLook {

struct Rules
{
    double pressedFillBrightness;
    // Only while not pressed.
    double hoverFillBrightness;
    // On the label, the rim and the fill alike.
    double pressedContentBrightness;
    double pressedScale;
    bool followsHover;
};

inline constexpr Rules circle{-0.05, 0.06, 0, 0.93, true};
inline constexpr Rules capsule{-0.05, 0, -0.05, 0.94, false};
inline constexpr double feedbackSeconds = 0.12;

struct Look
{
    double fillBrightness = 0;
    double contentBrightness = 0;
    double scale = 1;
    bool operator==(const Look &) const = default;
};

Look at(const Rules &rules, double pressed, double hovered);

// Every colour channel moved by `amount` (towards white when positive), kept in 0...1; alpha
// unchanged.
Rgb brightnessShifted(const Rgb &color, double amount);

} // namespace FanButtonLook
