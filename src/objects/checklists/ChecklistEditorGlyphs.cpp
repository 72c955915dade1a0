/*
 * Draws the editors' symbols as stroked paths, with no font or image behind them. Each symbol is a
 * path about one unit across; painting moves the origin to the middle of the target rectangle and
 * scales by the wanted size, so one set of coordinates serves all sizes. The pixmap variant runs
 * the same painting on a transparent image for places that take a picture.
 */
#include "objects/checklists/ChecklistEditorGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace ChecklistEditorGlyphs {

namespace {

// Outlines in a unit square around the origin, scaled to the glyph's size.
QPainterPath outline(ChecklistGlyph glyph)
{
    QPainterPath path;
    // There is no default case: a glyph added to the enum without a case here gives an empty path
    // and draws nothing.
    switch (glyph) {
    case ChecklistGlyph::minus:
        path.moveTo(-0.45, 0);
        path.lineTo(0.45, 0);
        break;
    case ChecklistGlyph::plus:
        path.moveTo(-0.45, 0);
        path.lineTo(0.45, 0);
        path.moveTo(0, -0.45);
        path.lineTo(0, 0.45);
        break;
    case ChecklistGlyph::xmark:
        path.moveTo(-0.38, -0.38);
        path.lineTo(0.38, 0.38);
        path.moveTo(0.38, -0.38);
        path.lineTo(-0.38, 0.38);
        break;
    case ChecklistGlyph::checkmark:
        path.moveTo(-0.42, 0.02);
        path.lineTo(-0.12, 0.34);
        path.lineTo(0.44, -0.36);
        break;
    case ChecklistGlyph::workedOn:
        // A clock inside an arrow that goes round it.
        path.arcMoveTo(QRectF(-0.5, -0.5, 1, 1), 120);
        // Angles run counterclockwise from three o'clock, so the arc starts at 120 degrees, upper
        // left, and sweeps 300 degrees round to 60, leaving a gap at the top.
        path.arcTo(QRectF(-0.5, -0.5, 1, 1), 120, 300);
        // The arrowhead begins where the arc does: half of cos 120 is -0.25 and half of sin 120 is
        // 0.43, upwards and so negative in y.
        path.moveTo(-0.25, -0.43);
        path.lineTo(-0.25, -0.22);
        path.lineTo(-0.46, -0.22);
        path.moveTo(0, -0.24);
        path.lineTo(0, 0);
        path.lineTo(0.18, 0.12);
        break;
    case ChecklistGlyph::goalCount:
        path.addEllipse(QPointF(0, 0), 0.48, 0.48);
        path.addEllipse(QPointF(0, 0), 0.28, 0.28);
        path.addEllipse(QPointF(0, 0), 0.07, 0.07);
        break;
    case ChecklistGlyph::percent:
        path.addEllipse(QPointF(-0.26, -0.26), 0.14, 0.14);
        path.addEllipse(QPointF(0.26, 0.26), 0.14, 0.14);
        path.moveTo(0.34, -0.42);
        path.lineTo(-0.34, 0.42);
        break;
    case ChecklistGlyph::plusMinus:
        path.moveTo(-0.4, -0.16);
        path.lineTo(0.4, -0.16);
        // The plus is centred on its own bar at -0.16 and reaches 0.36 each way, which leaves room
        // for the minus at 0.46.
        path.moveTo(0, -0.52);
        path.lineTo(0, 0.2);
        path.moveTo(-0.4, 0.46);
        path.lineTo(0.4, 0.46);
        break;
    }
    return path;
}

} // namespace

void paint(QPainter &painter, ChecklistGlyph glyph, const QRectF &rect, const QColor &color,
           double points, bool bold)
{
    // Saved and restored because the caller's painter would otherwise keep the shift, scale, pen
    // and brush.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.scale(points, points);
    // The pen is scaled along with the path, so strokes grow with the glyph: at 13 points a normal
    // stroke is 0.12 * 13 = 1.56 wide, a bold one 2.08.
    QPen pen(color, (bold ? 0.16 : 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline(glyph));
    painter.restore();
}

QPixmap pixmap(ChecklistGlyph glyph, const QSize &size, const QColor &color, double points,
               bool bold)
{
    // Sharp on a display of twice the density as well.
    QPixmap image(size * 2);
    // Has to be set before the painter opens, which then works in the unscaled size: for 20 by 20
    // the image has 40 by 40 pixels, yet the glyph is still placed in a 20 by 20 rectangle.
    image.setDevicePixelRatio(2);
    // A new pixmap starts with undefined contents, so it is cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, glyph, QRectF(QPointF(0, 0), QSizeF(size)), color, points, bold);
    return image;
}

} // namespace ChecklistEditorGlyphs
