#pragma once

// The measures bubble placement works with (a note bubble's panel itself is 67.2 square):
// a footprint square at the bubble's origin, whose centre decides the bubble's screen, on a
// grid of slots with margins from the screen edges and room around the fan bubble.
namespace BubbleGeometry {

inline constexpr double footprint = 53.2;
inline constexpr double centerOffset = 26.6;
inline constexpr double slotStep = 64.2;
inline constexpr double screenMargin = 16;
inline constexpr double fanBubbleClearance = 8;

} // namespace BubbleGeometry
