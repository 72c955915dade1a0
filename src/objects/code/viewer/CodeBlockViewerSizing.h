#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where a block viewer sits and how large it is, in the design's screen space (y upward):
// within fixed limits, within the visible frame of its screen less a margin, and beside its
// note window. The window passes its client size to the limits and its whole frame to the
// placements.
namespace CodeBlockViewerSizing {

inline constexpr Size minimumSize{600, 490};
inline constexpr Size maximumSize{1512, 929};
inline constexpr Size defaultSize{885, 628};
inline constexpr double screenMargin = 24;
inline constexpr double gapBesideNote = 14;

// The size a new viewer opens at: the last size given to any viewer in this run, else the saved
// one (0 or less: none), held to the limits; anything not finite gives the default.
Size preferredContentSize(const std::optional<Size> &lastContentSize, double savedWidth,
                          double savedHeight);
// The visible frame less the margin, held to the limits; without a usable frame the maximum.
Size largestSize(const std::optional<Rect> &visibleFrame);
Size clampedSize(Size proposed, const std::optional<Rect> &visibleFrame);
// Inside the frame where it fits; a window larger than the frame sits at its left or bottom.
Point clampedOrigin(Point origin, Size size, const Rect &visibleFrame);
// Right of the anchor when it fits, else left, else on the roomier side; centred on it in height.
Point originBeside(const Rect &anchor, Size size, const Rect &visibleFrame);
Point originCentredOn(const Rect &rect, Size size, const Rect &visibleFrame);

} // namespace CodeBlockViewerSizing
