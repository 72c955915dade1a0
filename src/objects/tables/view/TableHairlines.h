#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

class QColor;
class QPainter;

// Axis-aligned lines and rectangles on whole device pixels, drawn without antialiasing: a line
// thinner than a pixel keeps its look by taking the share of the pixel it covers as opacity.
// Long antialiased strokes and fills of a tall table are many times slower to rasterise.
namespace TableHairlines {

// A horizontal or vertical line of the width, as the thin rectangle it covers.
QRectF lineRect(double width, QPointF from, QPointF to);
void fillLines(QPainter &painter, const QList<QRectF> &lines, const QColor &color);
void fillLine(QPainter &painter, const QColor &color, double width, QPointF from, QPointF to);
// A rectangle snapped to device pixels and filled as it is.
void fillAligned(QPainter &painter, const QRectF &rect, const QColor &color);

} // namespace TableHairlines
