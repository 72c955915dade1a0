/*
 * Draws a card's shadow by passing the table's fixed blur, corner radius and downward-only offset
 * to the shared rounded-rectangle painter.
 */
#include "objects/tables/view/TableCardShadow.h"

#include "widgets/painting/RoundedRectShadow.h"

namespace TableCardShadow {

void paint(QPainter &painter, const QRectF &card, const QColor &color, double opacity)
{
    RoundedRectShadow::paint(painter, card, {blurRadius, cornerRadius, QPointF(0, offsetY)}, color,
                             opacity);
}

} // namespace TableCardShadow
