/*
 * Strokes a faint rounded outline without filling it.
 */
#include "widgets/color/ColorFieldFrame.h"

#include <QtGui/QPainter>
#include <QtGui/QPalette>

void ColorFieldFrame::draw(QPainter &painter, const QRectF &field, double cornerRadius,
                           const QPalette &palette)
{
    QColor border = palette.color(QPalette::WindowText);
    border.setAlphaF(0.2);
    painter.setPen(QPen(border, 0.5));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, so insetting by half of 0.5 keeps the stroke inside.
    painter.drawRoundedRect(field.adjusted(0.25, 0.25, -0.25, -0.25), cornerRadius, cornerRadius);
}
