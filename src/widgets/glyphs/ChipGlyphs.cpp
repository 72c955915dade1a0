/*
 * Turns a glyph name into line art and strokes it in one colour. A chain of name comparisons
 * builds a path in the unit square, and an unmatched name leaves that path empty. Both the name
 * test and the drawing rely on this emptiness, so adding a branch with its strokes is enough to
 * make a new name known to both.
 */
#include "widgets/glyphs/ChipGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

namespace {

// Each glyph is a stroked path in a unit square (0...1, y downward).
QPainterPath chipGlyphPath(QStringView name)
{
    QPainterPath path;
    if (name == u"chevron.left") {
        path.addPolygon(QPolygonF{{0.66, 0.12}, {0.3, 0.5}, {0.66, 0.88}});
    } else if (name == u"chevron.right") {
        path.addPolygon(QPolygonF{{0.34, 0.12}, {0.7, 0.5}, {0.34, 0.88}});
    } else if (name == u"chevron.down") {
        path.addPolygon(QPolygonF{{0.12, 0.32}, {0.5, 0.7}, {0.88, 0.32}});
    } else if (name == u"xmark") {
        path.moveTo(0.18, 0.18);
        path.lineTo(0.82, 0.82);
        path.moveTo(0.82, 0.18);
        path.lineTo(0.18, 0.82);
    } else if (name == u"eye") {
        path.moveTo(0.04, 0.5);
        path.quadTo(0.5, 0.02, 0.96, 0.5);
        path.quadTo(0.5, 0.98, 0.04, 0.5);
        path.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
    } else if (name == u"folder") {
        path.addPolygon(QPolygonF{
            {0.06, 0.22}, {0.38, 0.22}, {0.46, 0.32}, {0.94, 0.32}, {0.94, 0.84}, {0.06, 0.84}});
        path.closeSubpath();
    } else if (name == u"house") {
        path.addPolygon(QPolygonF{{0.06, 0.5}, {0.5, 0.1}, {0.94, 0.5}});
        path.addPolygon(QPolygonF{{0.2, 0.4}, {0.2, 0.9}, {0.8, 0.9}, {0.8, 0.4}});
    } else if (name == u"arrow.counterclockwise") {
        // Qt measures angles counterclockwise from three o'clock, so this starts at the upper
        // left, about (0.17, 0.31), and the negative sweep runs clockwise to about (0.17, 0.69),
        // leaving a 60 degree gap on the left. Without the move, arcTo would first join the path's
        // origin to the arc.
        path.arcMoveTo(0.12, 0.12, 0.76, 0.76, 150);
        path.arcTo(0.12, 0.12, 0.76, 0.76, 150, -300);
        path.addPolygon(QPolygonF{{0.08, 0.22}, {0.19, 0.4}, {0.38, 0.32}});
    } else if (name == u"rectangle.compress.vertical" ||
               name == u"rectangle.expand.vertical") {
        const bool compress = name == u"rectangle.compress.vertical";
        path.addRect(0.08, 0.38, 0.84, 0.24);
        const double tip = compress ? 0.3 : 0.02;
        const double base = compress ? 0.04 : 0.28;
        // A sign of 1 gives the arrowhead above the bar, -1 its mirror image below. Compressing
        // puts the tips at 0.3 and 0.7, pointing at the bar; expanding puts them at 0.02 and 0.98,
        // pointing away from it.
        for (const double sign : {1.0, -1.0}) {
            path.moveTo(0.36, 0.5 - sign * (0.5 - base));
            path.lineTo(0.5, 0.5 - sign * (0.5 - tip));
            path.lineTo(0.64, 0.5 - sign * (0.5 - base));
        }
    } else if (name == u"ellipsis") {
        // Only outlines are stroked, but half the pen is wider than this radius, so each ring
        // closes into a solid dot.
        for (const double x : {0.15, 0.5, 0.85})
            path.addEllipse(QPointF(x, 0.5), 0.035, 0.035);
    } else if (name == u"checkmark") {
        path.addPolygon(QPolygonF{{0.1, 0.55}, {0.38, 0.84}, {0.9, 0.16}});
    }
    return path;
}

} // namespace

namespace ChipGlyphs {

bool isKnown(QStringView name)
{
    return !chipGlyphPath(name).isEmpty();
}

bool draw(QPainter &painter, QStringView name, const QPointF &centre, double pointSize,
          const QColor &color)
{
    const QPainterPath unit = chipGlyphPath(name);
    if (unit.isEmpty())
        return false;
    const double side = pointSize * 0.8;
    // Points are scaled first and then moved, so (0.5, 0.5) lands on the centre. Mapping the path
    // instead of scaling the painter keeps the pen width in painter units: size 20 gives a box of
    // 16 and a pen of 2.8.
    QTransform toBox;
    toBox.translate(centre.x() - side / 2, centre.y() - side / 2);
    toBox.scale(side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, pointSize * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toBox.map(unit));
    painter.restore();
    return true;
}

} // namespace ChipGlyphs
