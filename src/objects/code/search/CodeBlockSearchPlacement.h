#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where a new "Find in Code" panel opens, in the design's screen space (y upward) on client
// sizes: beside its note window, right when it fits, else left, its top level with the note's;
// centred on the screen when neither side has room.
namespace CodeBlockSearchPlacement {

inline constexpr double gapBesideNote = 14;
inline constexpr double screenMargin = 8;

// None when the frames give no finite origin; the panel then stays where it is.
std::optional<Point> originBeside(const Rect &noteFrame, Size panelSize,
                                  const Rect &visibleFrame);

} // namespace CodeBlockSearchPlacement
