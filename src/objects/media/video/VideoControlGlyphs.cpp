/*
 * Paints the symbols of the video controls as vector shapes. Positions are fractions of the given
 * square, turned into painter coordinates by glyphAt(), so a symbol scales with its square. Solid
 * parts are filled paths and open lines use the round pen from glyphPen(). Each draw function
 * saves and restores the painter, so its pen, brush and antialiasing do not leak into the caller's
 * drawing.
 */
#include "objects/media/video/VideoControlGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace VideoControlGlyphs {

namespace {

// The square's point at fractions of its side.
QPointF glyphAt(const QRectF &square, double x, double y)
{
    // In a square at (10, 10) with side 20, the fractions (0.5, 0.24) give the point (20, 14.8).
    return {square.left() + x * square.width(), square.top() + y * square.height()};
}

QPainterPath glyphTriangle(const QRectF &square)
{
    QPainterPath path;
    path.moveTo(glyphAt(square, 0.32, 0.22));
    path.lineTo(glyphAt(square, 0.80, 0.50));
    path.lineTo(glyphAt(square, 0.32, 0.78));
    path.closeSubpath();
    return path;
}

QPen glyphPen(const QRectF &square, const QColor &color, double share)
{
    // The line grows with the square but never gets thinner than 1: a share of 0.08 gives 1.6 at
    // side 20, and 1 instead of 0.8 at side 10.
    QPen pen(color, std::max(1.0, square.width() * share));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

void drawPlay(QPainter &painter, const QRectF &square, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyphTriangle(square), color);
    painter.restore();
}

void drawPause(QPainter &painter, const QRectF &square, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The two bars span 0.28 to 0.44 and 0.56 to 0.72 of the width, which keeps them symmetric
    // about the middle.
    const double bar = square.width() * 0.16;
    QPainterPath path;
    path.addRoundedRect(QRectF(glyphAt(square, 0.28, 0.24), QSizeF(bar, square.height() * 0.52)),
                        bar / 3, bar / 3);
    path.addRoundedRect(QRectF(glyphAt(square, 0.56, 0.24), QSizeF(bar, square.height() * 0.52)),
                        bar / 3, bar / 3);
    painter.fillPath(path, color);
    painter.restore();
}

void drawFullScreen(QPainter &painter, const QRectF &square, const QColor &color, bool exit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(glyphPen(square, color, 0.08));
    painter.setBrush(Qt::NoBrush);
    // Each corner holds an L: its bend near the corner points out, one further in points in.
    for (const QPointF corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
        // The signs point from the corner towards the centre, so one set of offsets serves all
        // four corners.
        const double sx = corner.x() == 0 ? 1 : -1;
        const double sy = corner.y() == 0 ? 1 : -1;
        const double inset = exit ? 0.40 : 0.20;
        const double arm = exit ? -0.18 : 0.18;
        // For the top right corner (1, 0) the bend is at (0.80, 0.20) with arms ending at (0.62,
        // 0.20) and (0.80, 0.38). On exit the bend is at (0.60, 0.40) and the negative arm turns
        // the ends outward, to (0.78, 0.40) and (0.60, 0.22).
        const QPointF bend(corner.x() + sx * inset, corner.y() + sy * inset);
        QPainterPath path;
        // Both arms belong to one path, so the pen's round join shapes the bend.
        path.moveTo(glyphAt(square, bend.x() + sx * arm, bend.y()));
        path.lineTo(glyphAt(square, bend.x(), bend.y()));
        path.lineTo(glyphAt(square, bend.x(), bend.y() + sy * arm));
        painter.drawPath(path);
    }
    painter.restore();
}

void drawSpeaker(QPainter &painter, const QRectF &square, const QColor &color, bool muted)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(glyphAt(square, 0.18, 0.40));
    body.lineTo(glyphAt(square, 0.32, 0.40));
    body.lineTo(glyphAt(square, 0.50, 0.24));
    body.lineTo(glyphAt(square, 0.50, 0.76));
    body.lineTo(glyphAt(square, 0.32, 0.60));
    body.lineTo(glyphAt(square, 0.18, 0.60));
    body.closeSubpath();
    painter.fillPath(body, color);
    painter.setPen(glyphPen(square, color, 0.07));
    painter.setBrush(Qt::NoBrush);
    if (muted) {
        painter.drawLine(glyphAt(square, 0.62, 0.38), glyphAt(square, 0.84, 0.62));
        painter.drawLine(glyphAt(square, 0.84, 0.38), glyphAt(square, 0.62, 0.62));
    } else {
        // The waves are centred on the speaker's right edge, so they reach 0.66 and 0.80 of the
        // width.
        const QPointF centre = glyphAt(square, 0.50, 0.50);
        for (const double radius : {0.16, 0.30}) {
            const double r = radius * square.width();
            // Qt counts arc angles in sixteenths of a degree, from three o'clock: this runs from
            // -45 over 90 degrees, bulging to the right.
            painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -45 * 16,
                            90 * 16);
        }
    }
    painter.restore();
}

void drawPlayRectangle(QPainter &painter, const QRectF &square, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(glyphAt(square, 0.04, 0.18), glyphAt(square, 0.96, 0.82));
    QPainterPath path;
    path.addRoundedRect(frame, square.width() * 0.1, square.width() * 0.1);
    // The triangle's fractions need a square, so the mark gets the one as tall as the frame and
    // centred in it. At side 100 the frame runs from (4, 18) to (96, 82) and this square starts at
    // x 18 with side 64.
    const QRectF inner(frame.center().x() - frame.height() / 2, frame.top(), frame.height(),
                       frame.height());
    // The play mark is cut out of the filled frame.
    path = path.subtracted(glyphTriangle(inner));
    painter.fillPath(path, color);
    painter.restore();
}

} // namespace VideoControlGlyphs
