/*
 * Draws small symbols from coordinates given as fractions of a box, so each one stretches with it.
 * The drawing routines save and restore the painter and can be used on any surface; two of them
 * also serve to make icons, by painting into a transparent pixmap.
 */
#include "widgets/glyphs/SymbolGlyphs.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace SymbolGlyphs {

namespace {

// Fractions count from the box's top left: x = 0.12 in a box that starts at 10 and is 20 wide
// gives 12.4.
QPointF at(const QRectF &box, double x, double y)
{
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

QPen roundPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void drawCheckmark(QPainter &painter, const QRectF &box, const QColor &color, double lineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(roundPen(color, lineWidth));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(at(box, 0.12, 0.55));
    path.lineTo(at(box, 0.4, 0.82));
    path.lineTo(at(box, 0.88, 0.18));
    painter.drawPath(path);
    painter.restore();
}

void drawPlus(QPainter &painter, const QRectF &box, const QColor &color, double lineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(roundPen(color, lineWidth));
    painter.drawLine(at(box, 0.5, 0.12), at(box, 0.5, 0.88));
    painter.drawLine(at(box, 0.12, 0.5), at(box, 0.88, 0.5));
    painter.restore();
}

void drawMinusCircle(QPainter &painter, const QRectF &box, const QColor &fill, const QColor &bar)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(box);
    // Set only after the disc is filled, so the disc gets no outline. The round caps lengthen the
    // bar by half the pen at each end: in a box of 20 the 8 point line shows as 10.8.
    painter.setPen(QPen(bar, box.height() * 0.14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at(box, 0.3, 0.5), at(box, 0.7, 0.5));
    painter.restore();
}

void drawPalette(QPainter &painter, const QRectF &box, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = box.width() * 0.07;
    painter.setPen(roundPen(color, line));
    painter.setBrush(Qt::NoBrush);
    QPainterPath outline;
    // Inset twice as far above and below as at the sides, which makes the outline wider than tall:
    // a box of 100 gives 86 by 72. The inset also keeps the stroke, half of which falls outside
    // the path, within the box.
    outline.addEllipse(box.adjusted(line, line * 2, -line, -line * 2));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(at(box, 0.52, 0.58), QSizeF(box.width() * 0.2, box.height() * 0.18)));
    // The thumb hole lies wholly inside the ellipse, so subtracting it leaves a second closed
    // contour, and one call strokes both.
    painter.drawPath(outline.subtracted(thumb));
    // The dots are filled without an outline; the pen still set from the palette's edge would make
    // them larger.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double dot = box.width() * 0.13;
    for (const QPointF &centre : {at(box, 0.3, 0.38), at(box, 0.48, 0.28), at(box, 0.66, 0.36)})
        painter.drawEllipse(centre, dot / 2, dot / 2);
    painter.restore();
}

QIcon icon(Symbol symbol, const QColor &color, int side)
{
    // Twice the side in pixels with a pixel ratio of 2, so the painter still works in points: a
    // side of 12 gives 24 pixels and a stroke of 1.92 points. The ratio has to be set before the
    // painter is opened.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRectF box(0, 0, side, side);
    switch (symbol) {
    case Symbol::Checkmark:
        drawCheckmark(painter, box, color, side * 0.16);
        break;
    case Symbol::Plus:
        drawPlus(painter, box, color, side * 0.16);
        break;
    }
    // Finishes painting before the icon takes its share of the pixmap.
    painter.end();
    return QIcon(pixmap);
}

} // namespace SymbolGlyphs
