#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <optional>

// Where a rating's stars go, for a font of `points` size: a 6-point lead-in, stars 3 points
// apart, each star's rectangle widened by 1.5 on both sides so that neighbours touch.
namespace RatingGeometry {

// The star's side: ceil(max(points × 0.92, 10) × 1.1).
double starSize(double points);
// The point size the star symbols are drawn at.
double symbolSize(double points);
// ceil(6 + n × s + 3 × (n − 1)); n clamped to 1...10.
double width(qint64 stars, double points);
QList<QRectF> starRects(qint64 stars, double points, double height);
// The half-star value under a point local to the rating: i + 0.5 left of the middle of the
// i-th star's rectangle, i + 1 from the middle on; nothing outside every rectangle.
std::optional<double> starValueAt(const QList<QRectF> &rects, const QPointF &local);

} // namespace RatingGeometry
