#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Where a note opened from the Full Picture appears: on the overview's display, and at the
// first spot of that display that covers the windows already there least. Pure rules over
// frames in the design's screen space; the window manager gathers the frames and applies the
// answer.
namespace FullPictureSpawnPlacement {

// The area of the obstacles that the rectangle, grown by the outset on every side, covers:
// the sum of its overlaps with each obstacle. Non-finite rectangles cover and are covered by
// nothing.
double coveredArea(const QList<Rect> &obstacles, const Rect &rect, double outset);

// The spot for a note that would open at `start`: `start` itself when it covers no obstacle,
// else the first candidate on the visible frame, scanned in rows from the top-left, that
// covers none, else the candidate covering least (`start` wins a tie). A non-finite start or
// visible frame keeps `start`.
Rect clearSpot(const Rect &start, const QList<Rect> &obstacles, const Rect &visibleFrame);

// The frame a note stored at `frame` opens at on the display with this visible frame: none
// when the stored frame already meets that display (or either is not finite), else a frame no
// larger than 90 % of the display's visible size, centred on it.
std::optional<Rect> frameOnOverviewScreen(const Rect &frame, const Rect &visibleFrame);

} // namespace FullPictureSpawnPlacement
