#pragma once

class QPainterPath;
class QRectF;

// A rounded rectangle with continuous ("squircle") corners: the curvature eases into the
// straight edges instead of jumping as a circular arc does. The radius shrinks to fit small
// rectangles.
QPainterPath continuousRoundedRect(const QRectF &rect, double radius);
