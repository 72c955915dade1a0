#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where the pickers that open at a note's caret go, in the design's screen space (y upward).
// The anchor is the caret's rectangle; the zero rectangle stands for the pointer.
namespace SlashPickerPlacement {

// The reminder dropdown when its layout has no size of its own.
inline constexpr Size reminderFallbackSize{272.04999999999995, 240};
// The dropdown view sits this far inside its panel on every side.
inline constexpr double reminderInset = 20;
inline constexpr double folderPanelWidth = 280;

// The reminder dropdown hangs from the caret's lower-left corner, its inset edge on it. The
// left, right and bottom edges stay in `visible`; the top edge is left alone. No screen, no
// clamping.
Rect reminderFrame(const Rect &anchor, Point pointer, const std::optional<Rect> &visible,
                   Size size);

// A panel 6 points below the caret, or 6 points above it where below would leave `area`, then
// kept 4 points inside the area (its top-left corner wins when the area is too small).
Rect besideCaret(const Rect &anchor, Point pointer, const Rect &area, Size size);

// Two action rows, up to ten 32-point folder rows (more scroll) with their padding and a
// divider, and a 2-point border.
double folderPanelHeight(int folderCount);

} // namespace SlashPickerPlacement
