#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>

// Zones that touch share an edge: a point on it belongs to the zone on its right (or below),
// never to both, as QRectF::contains would have it.
inline bool halfOpenContains(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}
