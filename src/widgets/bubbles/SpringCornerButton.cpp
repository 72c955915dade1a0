/*
 * Paints the disc shared by the corner buttons and leaves the mark to the subclass's paintMark.
 * The mark is drawn between save and restore, so the pen, brush and opacity it sets do not reach
 * the owner's later drawing.
 */
#include "widgets/bubbles/SpringCornerButton.h"

#include "model/appearance/ColorMath.h"

#include <QtGui/QPainter>

QRectF SpringCornerButton::discRect() const
{
    const double inset = pressed ? 1.4 : 0.5;
    return frame.adjusted(inset, inset, -inset, -inset);
}

void SpringCornerButton::paint(QPainter &painter) const
{
    if (hidden || alpha <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * alpha);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = discRect();
    const Rgb fill = pressed ? ColorMath::blend(discColor, glyphColor, 0.18) : discColor;
    painter.setBrush(fill.toQColor());
    painter.setPen(QPen(glyphColor.withAlpha(0.4).toQColor(), 0.75));
    painter.drawEllipse(disc);
    paintMark(painter, disc);
    painter.restore();
}
