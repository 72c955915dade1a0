#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <optional>

// The size of a footnote marker and the circle it draws in its box. The box is square and sits
// 1.5 points below the baseline; the circle keeps 1.5 points off the box's left edge and is
// centred vertically.
namespace FootnoteMarkerGeometry {

inline constexpr double belowBaseline = 1.5;

// The box's side for the cap height of the font at the marker; none when no font is known.
double side(std::optional<double> capHeight);
// The circle's square within a marker box.
QRectF circle(const QRectF &box);
// A point within the circle's radius plus one point.
bool hits(const QRectF &box, const QPointF &point);

} // namespace FootnoteMarkerGeometry
