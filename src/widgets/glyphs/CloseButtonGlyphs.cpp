/*
 * Draws the close-button glyphs as strokes, filled outlines or plain cells. The more intricate
 * shapes are written in the coordinates of a square design grid, which is scaled by the box's
 * shorter side and centred on the box; the simpler ones are computed straight from the box's
 * centre. Path and line work ends in small helpers that save and restore the painter, so the
 * caller's pen, brush and hints survive. One switch picks the routine for a style and passes it
 * the bounds.
 */
#include "widgets/glyphs/CloseButtonGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace CloseButtonGlyphs {

namespace {

// Maps points of a square design grid of `gridSize` units, scaled by `unit`, so that the
// grid's centre falls on the box's centre.
class DesignGrid
{
public:
    // The origin lies half a scaled grid up and left of the box's centre and may fall outside the
    // box. A 16 point box at (0, 0) with 32 units at 0.825 has its origin at -5.2, so grid 7.8
    // maps to about 1.2 and grid 24.2 to about 14.8.
    DesignGrid(const QRectF &box, double gridSize, double unit)
        : m_origin(box.center() - QPointF(gridSize / 2 * unit, gridSize / 2 * unit)), m_unit(unit)
    {}
    QPointF operator()(double x, double y) const { return m_origin + QPointF(x, y) * m_unit; }
    QPointF operator()(QPointF point) const { return m_origin + point * m_unit; }
    double unit() const { return m_unit; }

private:
    QPointF m_origin;
    double m_unit;
};

double shortSide(const QRectF &box)
{
    return std::min(box.width(), box.height());
}

void strokeLines(QPainter &painter, const QColor &color, double width,
                 std::initializer_list<QLineF> lines)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &line : lines)
        painter.drawLine(line);
    painter.restore();
}

void strokePath(QPainter &painter, const QColor &color, double width, const QPainterPath &path)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Unlike drawLine, drawPath also fills with the current brush, so a brush left set by the
    // caller would flood the outline.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void fillPath(QPainter &painter, const QColor &color, const QPainterPath &path)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, color);
    painter.restore();
}

} // namespace

void drawClassic(QPainter &painter, const QColor &color, const QRectF &box)
{
    const QPointF c = box.center();
    // Half the extent of the cross, taken from the width alone: 4.8 for a box 16 wide. The pen
    // width is fixed and does not grow with the box.
    const double d = 0.3 * box.width();
    strokeLines(painter, color, 1.4,
                {QLineF(c.x() - d, c.y() - d, c.x() + d, c.y() + d),
                 QLineF(c.x() - d, c.y() + d, c.x() + d, c.y() - d)});
}

void drawCrissCross(QPainter &painter, const QColor &color, const QRectF &box)
{
    const QPointF c = box.center();
    const double d = 0.34 * box.width();
    // Each diagonal is drawn twice, moved by this offset to either side at right angles to its own
    // direction. The offset is in painter units, so the gap within a pair, 3.2 times the square
    // root of 2 or about 4.5, is the same at every box size.
    constexpr double o = 1.6;
    const double x = c.x();
    const double y = c.y();
    strokeLines(painter, color, 1.1,
                {QLineF(x - d + o, y - d - o, x + d + o, y + d - o),
                 QLineF(x - d + o, y + d + o, x + d + o, y - d + o),
                 QLineF(x - d - o, y - d + o, x + d - o, y + d + o),
                 QLineF(x - d - o, y + d - o, x + d - o, y - d - o)});
}

void drawChonky(QPainter &painter, const QColor &color, const QRectF &box)
{
    const DesignGrid p(box, 256, shortSide(box) / 256 * 1.15);
    // Four arms alike, each a quarter turn on from the last about the grid's centre: from the
    // notch before it along the arm's near side, round the two corners of its end, back along
    // its far side to the next notch. The upper right arm:
    static constexpr QPointF notch(128, 80.95), nearSide(173.15, 35.8);
    static constexpr QPointF nearCorner[] = {{179.79, 29.16}, {190.56, 29.16}, {197.19, 35.8}};
    static constexpr QPointF end(220.2, 58.81);
    static constexpr QPointF farCorner[] = {{226.84, 65.45}, {226.84, 76.22}, {220.2, 82.85}};
    // Takes (x, y) to (256 - y, x), a clockwise quarter turn on screen about (128, 128). It works
    // in grid units, so it must be applied before the grid maps the point: the notch (128, 80.95)
    // becomes (175.05, 128), the notch on the right.
    const auto turned = [](QPointF point, int quarterTurns) {
        for (int i = 0; i < quarterTurns; ++i)
            point = QPointF(256 - point.y(), point.x());
        return point;
    };
    QPainterPath path;
    // Three turns take the end of the upper right arm to the end of the upper left one, (82.85,
    // 35.8). The outline starts there because the fourth pass of the loop finishes at the same
    // point.
    path.moveTo(p(turned(farCorner[2], 3)));
    for (int turns = 0; turns < 4; ++turns) {
        const auto at = [&](QPointF point) {
            return p(turned(point, turns));
        };
        path.lineTo(at(notch));
        path.lineTo(at(nearSide));
        path.cubicTo(at(nearCorner[0]), at(nearCorner[1]), at(nearCorner[2]));
        path.lineTo(at(end));
        path.cubicTo(at(farCorner[0]), at(farCorner[1]), at(farCorner[2]));
    }
    path.closeSubpath();
    fillPath(painter, color, path);
}

void drawHollow(QPainter &painter, const QColor &color, const QRectF &box)
{
    const DesignGrid p(box, 32, shortSide(box) / 32 * 1.65);
    // Each arm: a straight edge, then a rounded corner given as end point and control point.
    struct Corner
    {
        // The straight edge runs to the line point, then a quadratic curve bends round the control
        // point to the end point. The order of the entries is the order of the outline, two for
        // each arm's end and one for each notch, so they can't be rearranged.
        double lineX, lineY, endX, endY, controlX, controlY;
    };
    static constexpr Corner corners[] = {
        {10.76, 24.2, 12.04, 24.2, 11.4, 24.84}, {15.36, 20.88, 16.64, 20.88, 16, 20.24},
        {19.96, 24.2, 21.24, 24.2, 20.6, 24.84}, {24.2, 21.24, 24.2, 19.96, 24.84, 20.6},
        {20.88, 16.64, 20.88, 15.36, 20.24, 16}, {24.2, 12.04, 24.2, 10.76, 24.84, 11.4},
        {21.24, 7.8, 19.96, 7.8, 20.6, 7.16},    {16.64, 11.12, 15.36, 11.12, 16, 11.76},
        {12.04, 7.8, 10.76, 7.8, 11.4, 7.16},    {7.8, 10.76, 7.8, 12.04, 7.16, 11.4},
        {11.12, 15.36, 11.12, 16.64, 11.76, 16}, {7.8, 19.96, 7.8, 21.24, 7.16, 20.6},
    };
    QPainterPath path;
    // The same point as the end of the last corner, so the outline closes without an extra edge.
    path.moveTo(p(7.8, 21.24));
    for (const Corner &corner : corners) {
        path.lineTo(p(corner.lineX, corner.lineY));
        path.quadTo(p(corner.controlX, corner.controlY), p(corner.endX, corner.endY));
    }
    path.closeSubpath();
    QColor stroke = color;
    // The outline is a little more opaque than the given colour: 0.5 becomes 0.575, and from about
    // 0.87 upward the cap keeps it at 1, the top of the alpha range.
    stroke.setAlphaF(std::min(color.alphaF() * 1.15, 1.0));
    // The stroke follows the grid's scale but never gets thinner than 0.8; at this scale the lower
    // bound takes over for boxes under about 14 points.
    strokePath(painter, stroke, std::max(1.1 * p.unit(), 0.8), path);
}

void drawHeart(QPainter &painter, const QColor &color, const QRectF &box)
{
    const DesignGrid p(box, 32, shortSide(box) / 32 * 0.86);
    QPainterPath path;
    // Starts at the lower tip and goes clockwise through the left lobe, the dip at (16, 9.6) and
    // the right lobe. The two halves mirror each other about x = 16, so a change to one control
    // point needs its partner changed too: 15.3 on the left pairs with 16.7 on the right.
    path.moveTo(p(16, 27.5));
    path.cubicTo(p(15.3, 26.6), p(6, 20.4), p(3.7, 13.6));
    path.cubicTo(p(2.2, 9.2), p(4.6, 5), p(9, 5));
    path.cubicTo(p(11.9, 5), p(14.4, 7), p(16, 9.6));
    path.cubicTo(p(17.6, 7), p(20.1, 5), p(23, 5));
    path.cubicTo(p(27.4, 5), p(29.8, 9.2), p(28.3, 13.6));
    path.cubicTo(p(26, 20.4), p(16.7, 26.6), p(16, 27.5));
    path.closeSubpath();
    strokePath(painter, color, std::max(2.25 * p.unit(), 1.0), path);
}

void drawPixel(QPainter &painter, const QColor &color, const QRectF &box, double cellScale)
{
    // Rounded to whole units before the cell scale is applied, so a scale other than 1 can still
    // give a fractional side. A 16 point box gives 2.72, hence cells of 3 and a glyph 15 wide; an
    // 8 point box gives 1, raised to 2, and a glyph 10 wide that overhangs it.
    double side = std::round(shortSide(box) * 0.85 / 5);
    side = std::max(std::max(side, 2.0) * cellScale, 2.0);
    const QPointF topLeft = box.center() - QPointF(2.5 * side, 2.5 * side);
    // Column and row of both diagonals, with the shared middle cell listed once so that a
    // translucent colour isn't laid down twice there.
    static constexpr int cells[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                       {0, 4}, {1, 3}, {3, 1}, {4, 0}};
    for (const auto &[column, row] : cells)
        painter.fillRect(QRectF(topLeft + QPointF(column * side, row * side), QSizeF(side, side)),
                         color);
}

void drawStyle(QPainter &painter, CloseButtonXStyle style, const QColor &color,
               const QRectF &bounds)
{
    const QPointF c = bounds.center();
    // There is no default case, so compilers that check switches over enumerations can point out a
    // style added without a glyph; a value matching no case draws nothing.
    switch (style) {
    case CloseButtonXStyle::Classic:
        return drawClassic(painter, color, bounds);
    case CloseButtonXStyle::Chonky:
        return drawChonky(painter, color, bounds);
    case CloseButtonXStyle::Rounded:
        return drawHollow(painter, color, bounds);
    case CloseButtonXStyle::Pixel:
        return drawPixel(painter, color, bounds, 1);
    case CloseButtonXStyle::CrissCross:
        return drawCrissCross(painter, color, bounds);
    case CloseButtonXStyle::Heart:
        // The larger box thickens the line as well as the shape: bounds of 16 become 20, a unit of
        // 0.5375 and a stroke of about 1.2, where 16 would fall to the minimum of 1.
        return drawHeart(painter, color, bounds.adjusted(-2, -2, 2, 2));
    case CloseButtonXStyle::Dot: {
        const double s = shortSide(bounds) * 0.56;
        QPainterPath dot;
        dot.addEllipse(QRectF(c.x() - s / 2, c.y() - s / 2, s, s));
        return fillPath(painter, color, dot);
    }
    case CloseButtonXStyle::Square: {
        const double s = shortSide(bounds) * 0.6;
        QPainterPath square;
        // The corner radius is a share of the side, so the shape keeps its look at any size:
        // bounds of 16 give a side of 9.6 and a radius of about 1.7.
        square.addRoundedRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s), 0.18 * s, 0.18 * s);
        return fillPath(painter, color, square);
    }
    }
}

} // namespace CloseButtonGlyphs
