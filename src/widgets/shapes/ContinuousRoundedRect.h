#pragma once

class QPainterPath;
class QRectF;

// A rounded rectangle with continuous ("squircle") corners: the curvature eases into the
// straight edges instead of jumping as a circular arc does. The radius shrinks to fit small
// rectangles.
QPainterPath continuousRoundedRect(const QRectF &rect, double radius);

// The same with a radius per corner. Where two corners of an edge would overlap, every radius
// shrinks by the same factor.
struct CornerRadii
{
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};
QPainterPath continuousRoundedRect(const QRectF &rect, const CornerRadii &radii);
