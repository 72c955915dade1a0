#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where the recording pill's panel stands, in the design's screen space (y upward): centred
// above the note, its bottom edge 5 points below the note's top so the pill floats 5 points
// above it, but never closer than 2 points to the top of the screen's visible frame.
namespace RecordingIndicatorPlacement {

inline constexpr double panelWidth = 58;
inline constexpr double panelHeight = 39;

Rect panelFrame(const Rect &note, const std::optional<Rect> &visibleFrame);

} // namespace RecordingIndicatorPlacement
