#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>

class QPainter;

// The soft shadow under a rounded card: the rounded rectangle blurred once per shape, colour
// and device pixel ratio into a small nine-part tile, kept for later paints and stretched to
// any card size (a redraw costs one image draw).
namespace RoundedRectShadow {

struct Shape
{
    double blurRadius = 0; // about two standard deviations of the blur
    double cornerRadius = 0;
    QPointF offset;
};

// How far the shadow can reach beyond the card on its farthest side.
double reach(const Shape &shape);
// The shadow's colour at `opacity`, which stands in for the colour's own alpha.
void paint(QPainter &painter, const QRectF &card, const Shape &shape, const QColor &color,
           double opacity);

} // namespace RoundedRectShadow
