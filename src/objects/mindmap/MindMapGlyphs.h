#pragma once

class QColor;
class QPainter;
class QPointF;

// The small symbols of a mind map's buttons, drawn from our own strokes about a centre, in
// the painter's units, `size` points across.
namespace MindMapGlyphs {

void drawPlus(QPainter &painter, const QPointF &centre, double size, const QColor &color);
void drawEllipsis(QPainter &painter, const QPointF &centre, double size, const QColor &color);
void drawChevronUp(QPainter &painter, const QPointF &centre, double size, const QColor &color);
// Two arrows pointing in at each other along the diagonal: fit the map to the view.
void drawFitArrows(QPainter &painter, const QPointF &centre, double size, const QColor &color);

} // namespace MindMapGlyphs
