#pragma once

#include "model/values/Geometry.h"

// Where a reminders panel stands beside its note window, in screen points with y growing
// upwards: 8 points to the side it stood on last (while it fits, else the other, else the
// side with more room, a tie going right), its top level with the note's, kept 8 points inside
// the visible frame.
namespace ReminderPanelPlacement {

inline constexpr double width = 400;
inline constexpr double openingHeight = 360;
inline constexpr double gap = 8;

// `prefersLeft` is the side memory, updated with the side chosen.
Rect frame(const Rect &note, const Rect &visible, double width, double height, bool &prefersLeft);
// The tallest the panel may be on a visible frame: its height less the margins, at least 1.
double maximumHeight(const Rect &visible);

} // namespace ReminderPanelPlacement
