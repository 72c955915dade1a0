#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

// Keeps a window that opens at a point on the screen it opens on, in Qt's global coordinates.
namespace OnScreenPlacement {

// The top left corner nearest to `origin` at which a window of `size` lies inside `area`; a
// window larger than the area keeps its top left corner in it.
QPoint clampedInto(const QRect &area, QPoint origin, QSize size);

// The same within the available area of the screen that holds `anchor`, or of the screen
// nearest to it; `origin` unchanged when there is no screen at all.
QPoint keptOnScreenOf(QPoint anchor, QPoint origin, QSize size);

} // namespace OnScreenPlacement
