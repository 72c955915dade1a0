/*
 * Joins a rounded body and a triangular arrow into one outline, with the arrow's strip taken from
 * the height of the given rectangle.
 */
#include "settings/onboarding/HintBubbleShape.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

QPainterPath HintBubbleShape::path(const QRectF &rect) const
{
    const double bodyTop = pointsDown ? rect.top() : rect.top() + arrowHeight;
    const QRectF body(rect.left(), bodyTop, rect.width(), rect.height() - arrowHeight);
    QPainterPath outline;
    outline.addRoundedRect(body, cornerRadius, cornerRadius);
    // The tip is not held within the body's width. By default, a rectangle 100 wide at x 0 has its
    // tip at 50 and its base from 41 to 59.
    const double tipX = rect.center().x() + arrowXOffset;
    const double tipY = pointsDown ? rect.bottom() : rect.top();
    const double baseY = pointsDown ? body.bottom() : body.top();
    outline.addPolygon(QPolygonF({QPointF(tipX, tipY), QPointF(tipX + arrowWidth / 2, baseY),
                                  QPointF(tipX - arrowWidth / 2, baseY), QPointF(tipX, tipY)}));
    outline.closeSubpath();
    // The body and the triangle read as one bubble.
    return outline.simplified();
}
