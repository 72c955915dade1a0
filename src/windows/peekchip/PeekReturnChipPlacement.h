#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"

#include <optional>

// Where the return chip of a peeked-out note stands, in the design's screen space: above the
// note over its inner edge (the edge that faces the pile), or beside the note at its top when
// the screen leaves no room above.
namespace PeekReturnChipPlacement {

inline constexpr double chipRadius = 14.5;
inline constexpr double panelSide = 60;
// Gaps between the note and the disc: above it, beside it, and in from its inner edge.
inline constexpr double gapAbove = 7 - 1;
inline constexpr double gapBeside = 7;
inline constexpr double insetFromEdge = 6;
// What the disc keeps clear of the top of the screen's visible frame.
inline constexpr double topMargin = 2;

// `visibleFrame` is that of the note's screen; without one the chip goes above.
Point chipCentre(const Rect &note, PeekSide side, const std::optional<Rect> &visibleFrame);
// The chip's panel, centred on the chip.
Rect panelFrame(const Rect &note, PeekSide side, const std::optional<Rect> &visibleFrame);

} // namespace PeekReturnChipPlacement
