/*
 * Draws the x as two separate strokes in one path, sized from the disc it is handed.
 */
#include "widgets/bubbles/SpringRemoveButton.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

void SpringRemoveButton::paintMark(QPainter &painter, const QRectF &disc) const
{
    // Taking 0.33 off both sides leaves 0.34: a 15-point disc gets a cross 5.1 points wide.
    const double dx = disc.width() * 0.33;
    const double dy = disc.height() * 0.33;
    const QRectF box = disc.adjusted(dx, dy, -dx, -dy);
    QPainterPath cross;
    cross.moveTo(box.bottomLeft());
    cross.lineTo(box.topRight());
    cross.moveTo(box.topLeft());
    cross.lineTo(box.bottomRight());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(glyphColor.toQColor(), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cross);
}
