#pragma once

#include "model/values/Geometry.h"

#include <optional>

// The rules of scrolling the card grid by itself while a marquee is dragged near its top or
// bottom edge. Geometry is in library-window coordinates, y down, in points. The speed jumps to
// the minimum as soon as the pointer crosses a trigger line and ramps to the maximum over a
// fixed distance; the top line sits below the window chrome that covers the grid.
namespace MarqueeAutoScroll {
inline constexpr double band = 26;
inline constexpr double minSpeed = 180;
inline constexpr double maxSpeed = 900;
inline constexpr double rampLength = 106;

// Frame steps: the first frame of a run counts as one 60 Hz frame; later steps are clamped so
// a stalled frame cannot jump far and a burst of frames still moves.
inline constexpr double firstStep = 1.0 / 60;
inline constexpr double shortestStep = 1.0 / 240;
inline constexpr double longestStep = 1.0 / 15;
// Moves this small or smaller are not applied.
inline constexpr double negligibleMove = 0.01;

double topTriggerLine(const Rect &viewport, double topChromeInset);
double bottomTriggerLine(const Rect &viewport);

// Signed points per second: negative scrolls towards the top, 0 means no auto-scroll. The top
// line is tested first, so a viewport too short for both bands scrolls up.
double scrollVelocity(const Rect &viewport, Point pointer, double topChromeInset);

// The seconds a frame covers, from the previous frame's stamp (none on the first frame).
double frameStep(std::optional<double> previousStamp, double stamp);

// The scroll offset after a frame, kept within [0, largestOffset]; an undefined result is 0.
double nextScrollOffset(double offset, double velocity, double step, double largestOffset);
} // namespace MarqueeAutoScroll
