#pragma once

#include <optional>

// The size of a footnote marker's box: square, 1.5 points below the baseline. The circle in it
// and its hit test are FootnoteMarkerCircle's.
namespace FootnoteMarkerGeometry {

inline constexpr double belowBaseline = 1.5;

// The box's side for the cap height of the font at the marker; none when no font is known.
double side(std::optional<double> capHeight);

} // namespace FootnoteMarkerGeometry
