/*
 * Builds the outline of a figure inside a rectangle as a QPainterPath. Rectangles and ellipses use
 * Qt's own primitives, while the polygonal kinds pass their corner points through one helper that
 * closes them. Every measure comes from the rectangle, so the outline scales with it and nothing
 * is kept between calls.
 */
#include "objects/text/ShapeFigurePath.h"

#include <QtGui/QPolygonF>
#include <algorithm>

namespace ShapeFigurePath {

namespace {

QPainterPath closedPolygon(const QList<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // addPolygon leaves the subpath open; without this a stroked outline would lack the edge from
    // the last corner to the first.
    path.closeSubpath();
    return path;
}

QPainterPath arrow(const QRectF &r)
{
    const double shaft = 0.44 * r.height();
    const double shaftTop = r.center().y() - shaft / 2;
    // The width cap leaves at least 58% of the length to the shaft. In a 100 by 50 rectangle the
    // head is min(45, 42) = 42 long and the shaft 22 high.
    const double head = std::min(0.9 * r.height(), 0.42 * r.width());
    const double headBase = r.left() + r.width() - head;
    return closedPolygon({{r.left(), shaftTop},
                          {headBase, shaftTop},
                          {headBase, r.top()},
                          {r.right(), r.center().y()},
                          {headBase, r.bottom()},
                          {headBase, shaftTop + shaft},
                          {r.left(), shaftTop + shaft}});
}

} // namespace

QPainterPath path(FloatingShapeKind kind, const QRectF &r)
{
    QPainterPath path;
    const double shorter = std::min(r.width(), r.height());
    switch (kind) {
    case FloatingShapeKind::rectangle:
        path.addRect(r);
        return path;
    case FloatingShapeKind::roundedRectangle:
        path.addRoundedRect(r, shorter * 0.18, shorter * 0.18);
        return path;
    case FloatingShapeKind::ellipse:
        path.addEllipse(r);
        return path;
    case FloatingShapeKind::triangle:
        return closedPolygon({{r.center().x(), r.top()}, r.bottomRight(), r.bottomLeft()});
    case FloatingShapeKind::diamond:
        return closedPolygon({{r.center().x(), r.top()},
                              {r.right(), r.center().y()},
                              {r.center().x(), r.bottom()},
                              {r.left(), r.center().y()}});
    case FloatingShapeKind::arrow:
        return arrow(r);
    case FloatingShapeKind::emoji:
        break;
    }
    // Reached by the emoji kind, which leaves the switch without a path of its own.
    path.addRoundedRect(r, shorter * 0.12, shorter * 0.12);
    return path;
}

} // namespace ShapeFigurePath
