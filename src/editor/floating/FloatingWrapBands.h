#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

// How text makes way for floating objects. Every object reserves one band that runs from its
// body to one edge of the text, so a line never has text on both sides of an object and each
// line keeps a single free interval. Geometry is in the text view's coordinates (y down); a
// band is in text-container coordinates (the view's minus the text inset).
namespace FloatingWrapBands {

// Frames and heights from records are clamped to this before anything converts them to int.
inline constexpr double coordinateLimit = 1'000'000;
// Room kept below the text or the lowest object, and above a band when the text is re-laid.
inline constexpr double contentMargin = 24;
// A side narrower than this gets no text: the band spans the whole width.
inline constexpr double minimumFreeSide = 80;
// The left side wins only with this much more room than the right.
inline constexpr double leftSideAdvantage = 30;
// Text keeps this distance from an object's side and bottom.
inline constexpr double gap = 8;
// An object this close to the top reserves everything above it too.
inline constexpr double topReach = 24;
// Below this, a container width is treated as not yet laid out.
inline constexpr double minimumLayoutWidth = 10;

// Not-a-number becomes 0; everything else is held within ±coordinateLimit.
double clamped(double value);
Rect clamped(const Rect &frame);

// The width object frames are computed and clamped against.
double layoutWidth(double containerWidth, double boundsWidth, double insetWidth);

// The band of one object's wrapping rectangle (its frame already shrunk by its kind).
Rect band(const Rect &wrapRect, Size inset, double layoutWidth);

// Equal when both lists hold the same rectangles in the same order at half-point precision.
bool bandsEqual(const QList<Rect> &a, const QList<Rect> &b);

// The height that the text (its bottom in view coordinates) and the objects need.
double requiredContentHeight(double textBottom, double lowestObjectBottom);

} // namespace FloatingWrapBands
