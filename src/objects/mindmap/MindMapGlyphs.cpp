/*
 * Draws the button symbols from strokes and dots around a centre, with their measures derived from
 * the size. The functions set the pen, and the brush where it matters, on the caller's painter and
 * leave them changed.
 */
#include "objects/mindmap/MindMapGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

QPen strokePen(const QColor &color, double width)
{
    // Round caps reach half a width past each end: a plus of size 10 has strokes 2 wide and spans
    // 12.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

namespace MindMapGlyphs {

void drawPlus(QPainter &painter, const QPointF &centre, double size, const QColor &color)
{
    const double half = size / 2;
    painter.setPen(strokePen(color, size / 5));
    painter.drawLine(centre + QPointF(-half, 0), centre + QPointF(half, 0));
    painter.drawLine(centre + QPointF(0, -half), centre + QPointF(0, half));
}

void drawEllipsis(QPainter &painter, const QPointF &centre, double size, const QColor &color)
{
    // At size 9 the dot is 2, so each radius is 1.4 and the centres lie about 3.46 apart.
    const double dot = size / 4.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const int step : {-1, 0, 1})
        painter.drawEllipse(centre + QPointF(step * size / 2.6, 0), dot / 2 + 0.4, dot / 2 + 0.4);
}

void drawChevronUp(QPainter &painter, const QPointF &centre, double size, const QColor &color)
{
    const double half = size / 2;
    painter.setPen(strokePen(color, size / 5));
    painter.setBrush(Qt::NoBrush);
    // Qt's y grows downwards, so the negative offset puts the middle point on top.
    const QPointF points[] = {centre + QPointF(-half, half / 2), centre + QPointF(0, -half / 2),
                              centre + QPointF(half, half / 2)};
    painter.drawPolyline(points, 3);
}

void drawFitArrows(QPainter &painter, const QPointF &centre, double size, const QColor &color)
{
    const double half = size / 2;
    const double gap = size / 10;
    const double head = size / 3;
    painter.setPen(strokePen(color, size / 8));
    painter.setBrush(Qt::NoBrush);
    // One arrow from the upper left corner down to the centre, one from the lower right up.
    for (const int side : {-1, 1}) {
        // At size 10 and side -1 the shaft runs from (-5, -5) to (-1, -1), and its barbs go back
        // to (-4.33, -1) and (-1, -4.33).
        const QPointF tail = centre + QPointF(side * half, side * half);
        const QPointF tip = centre + QPointF(side * gap, side * gap);
        painter.drawLine(tail, tip);
        const QPointF points[] = {tip + QPointF(side * head, 0), tip,
                                  tip + QPointF(0, side * head)};
        painter.drawPolyline(points, 3);
    }
}

} // namespace MindMapGlyphs
