#pragma once

#include "model/values/Geometry.h"

class QPointF;
class QRectF;
class QScreen;

// Converts between the design's screen space (points, origin at the bottom-left corner of the
// primary display, y upward) and Qt's global coordinates (origin top-left, y downward). This is
// the one place where the two meet: a window is moved or read through it.
namespace ScreenSpace {

// The pure forms: `primary` is the primary screen's geometry in Qt global coordinates. They hold
// for any arrangement, screens left of or above the primary included.
Point fromQt(const QPointF &global, const QRectF &primary);
QPointF toQt(Point point, const QRectF &primary);
Rect fromQt(const QRectF &global, const QRectF &primary);
QRectF toQt(const Rect &frame, const QRectF &primary);

// The same against the running application's primary screen; with no screen at all, Qt's y = 0
// line is taken as the design's.
Point fromQt(const QPointF &global);
QPointF toQt(Point point);
Rect fromQt(const QRectF &global);
QRectF toQt(const Rect &frame);

// A screen's whole frame, and its frame less panels and docks, in the design's space.
Rect frameOf(const QScreen &screen);
Rect visibleFrameOf(const QScreen &screen);

} // namespace ScreenSpace
