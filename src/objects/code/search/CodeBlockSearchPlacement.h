#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where a new "Find in Code" panel opens, in the design's screen space (y upward) on client
// sizes: beside its note window and clear of the note's title-controls rail, right when it
// fits, else left, its top level with the note's; centred on the screen when neither side has
// room.
namespace CodeBlockSearchPlacement {

// How far the note's title-controls rail reaches out beside either side of its note, at most:
// the panel, level with the note's top where the rail shows, stays out of it.
inline constexpr double titleRailReach = 45;
inline constexpr double gapBesideNote = 14;
inline constexpr double screenMargin = 8;

// None when the frames give no finite origin; the panel then stays where it is.
std::optional<Point> originBeside(const Rect &noteFrame, Size panelSize,
                                  const Rect &visibleFrame);

} // namespace CodeBlockSearchPlacement
